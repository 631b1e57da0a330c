// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CCajaImagen.h"

#include <QPainter>
#include <QResizeEvent>
#include <utility>

#include "ui/qt/Twips.h"

namespace talvero {

CCajaImagen::CCajaImagen(QWidget* padre, QColor fondo) : QFrame(padre), fondo_(fondo) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAttribute(Qt::WA_OpaquePaintEvent);
  PreparaImagen();
}

float CCajaImagen::AnchoExterior() const { return static_cast<float>(width() * kTwipsPorPixel); }
float CCajaImagen::AltoExterior() const { return static_cast<float>(height() * kTwipsPorPixel); }

void CCajaImagen::PreparaImagen(bool conserva) {
  const QSize interior = contentsRect().size().expandedTo(QSize(1, 1));
  const qreal ratio = devicePixelRatioF();
  if (!imagen_.isNull() && imagen_.deviceIndependentSize().toSize() == interior &&
      imagen_.devicePixelRatio() == ratio)
    return;
  QImage nueva(interior * ratio, QImage::Format_RGB32);
  nueva.setDevicePixelRatio(ratio);
  nueva.fill(fondo_);
  if (conserva && !imagen_.isNull()) {  // a new size or screen density keeps what was drawn
    QPainter pintor(&nueva);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(QRectF(QPointF(0, 0), QSizeF(interior)), imagen_);
  }
  imagen_ = std::move(nueva);
  AjustaEscalaTwips(QSizeF(interior));
}

void CCajaImagen::resizeEvent(QResizeEvent* evento) {
  QFrame::resizeEvent(evento);
  PreparaImagen();
}

void CCajaImagen::paintEvent(QPaintEvent* evento) {
  PreparaImagen();
  QFrame::paintEvent(evento);
  QPainter pintor(this);
  pintor.drawImage(contentsRect().topLeft(), imagen_);
}

QSizeF CCajaImagen::Interior() {
  PreparaImagen();
  return imagen_.deviceIndependentSize();
}

void CCajaImagen::Pinta(const std::function<void(QPainter&)>& pinta) {
  PreparaImagen();
  {
    QPainter pintor(&imagen_);
    pinta(pintor);
  }
  update();
}

void CCajaImagen::Rellena() {
  PreparaImagen(false);  // what was drawn is filled over
  imagen_.fill(fondo_);
  update();
}

}  // namespace talvero
