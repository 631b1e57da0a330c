// SPDX-License-Identifier: GPL-3.0-or-later
// The page cursor shared by the PDFs.
#include "ui/qt/CPaginasPdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPen>
#include <string>
#include <string_view>
#include <utility>

#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/CLienzoPintor.h"
#include "ui/qt/LetraInforme.h"

namespace talvero {

bool EscribePdfA4(const QString& fichero, const QString& titulo,
                  const std::function<void(QPagedPaintDevice&, QPainter&)>& pinta) {
  // Built in memory, so that every byte reaches the file through checked writes.
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&bytes);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(kMargenPaginaMm, kMargenPaginaMm, kMargenPaginaMm, kMargenPaginaMm),
                     QPageLayout::Millimeter);
  pdf.setResolution(600);
  pdf.setTitle(titulo);
  pdf.setCreator(QStringLiteral("Talvero"));
  QPainter pintor;
  std::string razon = "no se ha podido generar el PDF";
  if (pintor.begin(&pdf)) {
    pinta(pdf, pintor);
    if (pintor.end()) {
      const QByteArray& datos = bytes.data();
      const std::string_view contenido(datos.constData(), static_cast<std::size_t>(datos.size()));
      if (EscribeFichero(fichero.toStdString(), contenido, razon)) return true;
    }
  }
  Mensaje(Icono::Error, TextoNoSeEscribe(fichero.toStdString(), razon));
  return false;
}

CPaginasPdf::CPaginasPdf(QPagedPaintDevice& pdf, QPainter& pintor, QString pie)
    : pdf_(pdf), pintor_(pintor), puntos_(pdf.logicalDpiX() / 72.0), pie_(std::move(pie)) {
  const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Point);
  ancho_ = area.width();
  alto_ = area.height();
}

void CPaginasPdf::NuevaPagina() {
  pdf_.newPage();
  ++pagina_;
  y_ = 0;
  Pie();
}

void CPaginasPdf::Pie() {
  Letra(7.5);
  pintor_.setPen(Qt::darkGray);
  pintor_.drawText(Rect(0, alto_ - 10, ancho_, 10), Qt::AlignRight | Qt::AlignBottom,
                   pie_.arg(pagina_));
  pintor_.setPen(Qt::black);
}

void CPaginasPdf::Letra(qreal puntos, bool negrita, bool fija) {
  QFont letra = fija ? LetraInforme() : QFont();
  if (!fija) letra.setFamily(QStringLiteral("DejaVu Sans"));
  letra.setStyleStrategy(QFont::PreferNoShaping);
  letra.setPointSizeF(puntos);
  letra.setBold(negrita);
  pintor_.setFont(letra);
}

void CPaginasPdf::Dibujo(const QRectF& zona, const std::function<void(ICuadro&)>& dibuja) {
  Letra(6);
  CLienzoPintor lienzo(pintor_, zona, Dispositivo(1), 0.6);
  CCuadroDibujo cuadro;
  cuadro.IniciaAPelo(lienzo);
  dibuja(cuadro);
  pintor_.setPen(QPen(Qt::gray, Dispositivo(0.5)));
  pintor_.setBrush(Qt::NoBrush);
  pintor_.drawRect(zona);
  pintor_.setPen(Qt::black);
}

}  // namespace talvero
