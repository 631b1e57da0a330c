// SPDX-License-Identifier: GPL-3.0-or-later
// A cursor down the pages of a PDF in points, over the painter's device units, with the page
// number at the foot of each page: what every PDF of the program lays out with.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

namespace talvero {

class ICuadro;

// The margin of every page the program prints or writes, mm.
inline constexpr qreal kMargenPaginaMm = 15.0;

// An A4 PDF titled `titulo`, painted by `pinta` in memory and written to `fichero` through the
// checked writer, so that a failure leaves the old file and is reported (one message) as false.
bool EscribePdfA4(const QString& fichero, const QString& titulo,
                  const std::function<void(QPagedPaintDevice&, QPainter&)>& pinta);

class CPaginasPdf {
 public:
  // `pie` is the footer with %1 for the page number ("Página %1").
  CPaginasPdf(QPagedPaintDevice& pdf, QPainter& pintor, QString pie);

  qreal Ancho() const { return ancho_; }
  qreal Alto() const { return alto_; }
  qreal Y() const { return y_; }
  void Baja(qreal puntos) { y_ += puntos; }
  QRectF Rect(qreal x, qreal y, qreal w, qreal h) const {
    return {x * puntos_, y * puntos_, w * puntos_, h * puntos_};
  }
  qreal Dispositivo(qreal puntos) const { return puntos * puntos_; }

  // A new page when `altura` points do not fit below the cursor.
  void Reserva(qreal altura) {
    if (y_ + altura > alto_ - 16.0) NuevaPagina();
  }
  void NuevaPagina();
  void Pie();
  // DejaVu Sans (or the report's fixed letter) without ligatures: "9 fi 12" stays three words a
  // reader can find and copy.
  void Letra(qreal puntos, bool negrita = false, bool fija = false);
  void Texto(qreal x, qreal w, qreal h, const QString& texto, int alineacion = Qt::AlignLeft) {
    pintor_.drawText(Rect(x, y_, w, h), alineacion | Qt::AlignVCenter, texto);
  }
  // A picture in `zona` (device units), drawn as vectors by `dibuja`, in a grey frame.
  void Dibujo(const QRectF& zona, const std::function<void(ICuadro&)>& dibuja);
  QPainter& Pintor() { return pintor_; }

 protected:
  QPagedPaintDevice& pdf_;
  QPainter& pintor_;
  qreal puntos_;
  qreal ancho_ = 0, alto_ = 0;
  qreal y_ = 0;
  int pagina_ = 1;

 private:
  QString pie_;
};

}  // namespace talvero
