// A picture box that keeps its drawing: an off-screen image in user coordinates, repainted on expose.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>

#include "drawing/ICuadro.h"

namespace talvero {

// The picture box and its drawing state (user scale, pen, fill), as the picture surface sees it.
class CCajaImagen : public QFrame, public IDibujo {
  Q_OBJECT

 public:
  explicit CCajaImagen(QWidget* padre = nullptr, QColor fondo = Qt::white);

  // Outer size of the control in twips (15 to a logical pixel), as framing needs it.
  float AnchoExterior() const;
  float AltoExterior() const;

  // User scale: the inner area shows abscissa izq..izq+ancho and ordinate arriba..arriba+alto
  // (alto negative for an upward ordinate). False, scale unchanged, when it cannot be set.
  bool PonEscala(float izq, float arriba, float ancho, float alto);
  float EscalaIzq() const { return izq_; }
  float EscalaArriba() const { return arriba_; }
  float EscalaAncho() const { return ancho_; }
  float EscalaAlto() const { return alto_; }

  void Limpia();
  void MuevePluma(float x, float y);
  void LineaA(float x, float y);
  // Circle of radius `radio` (abscissa units), filled with the fill colour when `relleno`.
  void Circulo(float x, float y, float radio, bool relleno);
  void Texto(const QString& texto);

  void PonColorPluma(QColor color) { pluma_ = color; }
  QColor ColorPluma() const { return pluma_; }
  void PonColorRelleno(QColor color) { relleno_ = color; }
  void PonEstiloLinea(Qt::PenStyle estilo) { estilo_ = estilo; }
  void PonGrosorLinea(int grosor) { grosor_ = grosor; }

  // The drawing as kept (prepared to the current size first).
  const QImage& Imagen() {
    PreparaImagen();
    return imagen_;
  }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  QPointF APixel(float x, float y) const;
  void PreparaImagen();

  QImage imagen_;
  QColor fondo_;
  QColor pluma_ = Qt::black;
  QColor relleno_ = Qt::black;
  Qt::PenStyle estilo_ = Qt::SolidLine;
  int grosor_ = 1;
  // Until a scale is set, one unit is one twip with the origin at the top left, as a new picture.
  float izq_ = 0.0f, arriba_ = 0.0f, ancho_ = 1.0f, alto_ = 1.0f;
  bool escalaTwips_ = true;
  float plumaX_ = 0.0f, plumaY_ = 0.0f;
};

}  // namespace talvero
