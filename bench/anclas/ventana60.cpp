// SPDX-License-Identifier: GPL-3.0-or-later
// Anchor for the start-up of the window: a bare Qt Widgets window of the main window's size with
// 60 labelled line edits, shown, painted and grabbed to the PNG named on the command line.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString salida = QString::fromLocal8Bit(argv[1]);
  QWidget ventana;
  auto* rejilla = new QGridLayout(&ventana);
  for (int i = 0; i < 60; ++i) {
    rejilla->addWidget(new QLabel(QStringLiteral("Campo %1 (m)").arg(i + 1), &ventana), i % 20,
                       2 * (i / 20));
    rejilla->addWidget(new QLineEdit(QStringLiteral("0.%1").arg(i), &ventana), i % 20,
                       2 * (i / 20) + 1);
  }
  // The size of the main window's capture, which tools/mide-arranque passes (800 × 800 on the
  // offscreen platform, whose screen bounds the window); 660 × 580 without one.
  const int ancho = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 660;
  const int alto = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 580;
  ventana.resize(ancho, alto);
  ventana.show();
  bool bien = false;
  QTimer::singleShot(0, &ventana, [&] {
    bien = ventana.grab().save(salida, "PNG");
    app.quit();
  });
  app.exec();
  return bien ? 0 : 1;
}
