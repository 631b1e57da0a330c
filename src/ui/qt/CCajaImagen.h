// SPDX-License-Identifier: GPL-3.0-or-later
// A picture box that keeps its drawing: an off-screen image in user coordinates, repainted on
// expose.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>

#include "drawing/ICuadro.h"
#include "ui/qt/CLienzo.h"

namespace talvero {

// The picture box: its drawing kept in an off-screen image at the screen's density.
class CCajaImagen : public QFrame, public IDibujo, public CLienzo {
  Q_OBJECT

 public:
  explicit CCajaImagen(QWidget* padre = nullptr, QColor fondo = Qt::white);

  float AnchoExterior() const override;
  float AltoExterior() const override;

  // The drawing as kept (prepared to the current size first).
  const QImage& Imagen() {
    PreparaImagen();
    return imagen_;
  }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

  QSizeF Interior() override;
  void Pinta(const std::function<void(QPainter&)>& pinta) override;
  void Rellena() override;
  QFont Letra() const override { return font(); }

 private:
  // The image at the box's size and density; conserva scales what it held into a new one.
  void PreparaImagen(bool conserva = true);

  QImage imagen_;
  QColor fondo_;
};

}  // namespace talvero
