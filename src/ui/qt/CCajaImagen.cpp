#include "ui/qt/CCajaImagen.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <utility>

namespace talvero {

namespace {
constexpr float kTwipsPorPixel = 15.0f;
}

CCajaImagen::CCajaImagen(QWidget* padre, QColor fondo) : QFrame(padre), fondo_(fondo) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAttribute(Qt::WA_OpaquePaintEvent);
  PreparaImagen();
}

float CCajaImagen::AnchoExterior() const { return static_cast<float>(width()) * kTwipsPorPixel; }
float CCajaImagen::AltoExterior() const { return static_cast<float>(height()) * kTwipsPorPixel; }

bool CCajaImagen::PonEscala(float izq, float arriba, float ancho, float alto) {
  if (!std::isfinite(izq) || !std::isfinite(arriba) || !std::isfinite(ancho) ||
      !std::isfinite(alto) || ancho == 0.0f || alto == 0.0f)
    return false;
  izq_ = izq, arriba_ = arriba, ancho_ = ancho, alto_ = alto;
  escalaTwips_ = false;
  return true;
}

void CCajaImagen::PreparaImagen() {
  const QSize interior = contentsRect().size().expandedTo(QSize(1, 1));
  const qreal ratio = devicePixelRatioF();
  if (!imagen_.isNull() && imagen_.deviceIndependentSize().toSize() == interior &&
      imagen_.devicePixelRatio() == ratio)
    return;
  QImage nueva(interior * ratio, QImage::Format_RGB32);
  nueva.setDevicePixelRatio(ratio);
  nueva.fill(fondo_);
  if (!imagen_.isNull()) {  // a new screen density keeps what was drawn
    QPainter pintor(&nueva);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(QRectF(QPointF(0, 0), QSizeF(interior)), imagen_);
  }
  imagen_ = std::move(nueva);
  if (escalaTwips_) {
    ancho_ = static_cast<float>(interior.width()) * kTwipsPorPixel;
    alto_ = static_cast<float>(interior.height()) * kTwipsPorPixel;
  }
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

QPointF CCajaImagen::APixel(float x, float y) const {
  const QSizeF interior = imagen_.deviceIndependentSize();
  return {(static_cast<double>(x) - izq_) / ancho_ * interior.width(),
          (static_cast<double>(y) - arriba_) / alto_ * interior.height()};
}

void CCajaImagen::Limpia() {
  PreparaImagen();
  imagen_.fill(fondo_);
  plumaX_ = izq_, plumaY_ = arriba_;
  update();
}

void CCajaImagen::MuevePluma(float x, float y) { plumaX_ = x, plumaY_ = y; }

void CCajaImagen::LineaA(float x, float y) {
  PreparaImagen();
  QPainter pintor(&imagen_);
  pintor.setRenderHint(QPainter::Antialiasing);
  QPen pen(pluma_, grosor_, estilo_);
  pen.setCosmetic(true);
  pintor.setPen(pen);
  pintor.drawLine(APixel(plumaX_, plumaY_), APixel(x, y));
  MuevePluma(x, y);
  update();
}

void CCajaImagen::Circulo(float x, float y, float radio, bool relleno) {
  PreparaImagen();
  QPainter pintor(&imagen_);
  pintor.setRenderHint(QPainter::Antialiasing);
  QPen pen(pluma_, grosor_, estilo_);
  pen.setCosmetic(true);
  pintor.setPen(pen);
  pintor.setBrush(relleno ? QBrush(relleno_) : QBrush(Qt::NoBrush));
  const double r = std::abs(static_cast<double>(radio) / ancho_) * imagen_.deviceIndependentSize().width();
  pintor.drawEllipse(APixel(x, y), r, r);
  MuevePluma(x, y);
  update();
}

void CCajaImagen::Texto(const QString& texto) {
  PreparaImagen();
  QPainter pintor(&imagen_);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  pintor.setPen(pluma_);
  pintor.setFont(font());
  const QPointF origen = APixel(plumaX_, plumaY_);
  pintor.drawText(origen + QPointF(0.0, pintor.fontMetrics().ascent()), texto);
  update();
}

}  // namespace talvero
