// SPDX-License-Identifier: GPL-3.0-or-later
// The capture painted in bands and encoded beside the painting gives Qt's own bytes.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>

#include "sheets/Mensajes.h"
#include "ui/qt/CapturaPng.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

// A window of odd size with antialiased text, frames, a scroll bar and a gradient button across
// band edges.
std::unique_ptr<QWidget> VentanaSuelta(bool translucida) {
  auto ventana = std::make_unique<QWidget>();
  if (translucida) ventana->setAttribute(Qt::WA_TranslucentBackground);
  auto* capa = new QVBoxLayout(ventana.get());
  auto* marco = new QGroupBox(QStringLiteral("Zapata"));
  auto* dentro = new QVBoxLayout(marco);
  for (int i = 0; i < 12; ++i) {
    dentro->addWidget(new QLabel(QStringLiteral("Campo %1 (m)").arg(i)));
    dentro->addWidget(new QLineEdit(QStringLiteral("0.%1").arg(i * 7)));
  }
  capa->addWidget(marco);
  auto* texto = new QPlainTextEdit;
  for (int i = 0; i < 80; ++i)
    texto->appendPlainText(QStringLiteral("línea %1 del informe").arg(i));
  capa->addWidget(texto);
  capa->addWidget(new QPushButton(QStringLiteral("Calcula")));
  ventana->resize(301, 613);
  return ventana;
}

TEST(CapturaPng, DaLosBytesDeGrabYDelEscritorDeQt) {
  CRegistroMensajes reg;
  struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>()> crea;
  };
  const Caso casos[] = {
      {"ventana suelta", [] { return VentanaSuelta(false); }},
      {"ventana translúcida", [] { return VentanaSuelta(true); }},
      {"ventana de menos de 16 KiB",  // libpng rewrites its stream's header
       [] {
         auto ventana = std::make_unique<QLabel>(QStringLiteral("0.5 m"));
         ventana->setFixedSize(41, 27);
         return std::unique_ptr<QWidget>(std::move(ventana));
       }},
      {"ventana principal",
       [] { return std::make_unique<frmZapata>(nullptr, frmZapata::DibujoVistas::AlMostrarse); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::unique_ptr<QWidget> ventana = caso.crea();
    ventana->show();
    std::string enBandas, deQt;
    ASSERT_TRUE(CapturaPng(*ventana, enBandas));
    ASSERT_TRUE(GrabPng(*ventana, deQt));
    EXPECT_EQ(enBandas, deQt);
    const QImage imagen = QImage::fromData(reinterpret_cast<const uchar*>(enBandas.data()),
                                           static_cast<int>(enBandas.size()), "PNG");
    EXPECT_EQ(imagen.size(), (QSizeF(ventana->size()) * ventana->devicePixelRatio()).toSize());
  }
  EXPECT_TRUE(reg.Mensajes().empty());
}

}  // namespace
}  // namespace talvero
