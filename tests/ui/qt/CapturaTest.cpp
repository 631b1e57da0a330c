// The program's screen capture option, run as the user would.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#ifdef TALVERO_PROGRAMA

namespace {

TEST(Captura, GuardaLaVentanaPrincipalTrasElCicloDeArranque) {
  const QString png = QDir::temp().filePath("talvero-captura-prueba.png");
  QFile::remove(png);
  QProcess programa;
  programa.start(TALVERO_PROGRAMA, {"--captura", png});
  ASSERT_TRUE(programa.waitForFinished(30000));
  EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(programa.exitCode(), 0);
  EXPECT_TRUE(programa.readAllStandardError().indexOf("error") < 0);
  const QImage imagen(png);
  ASSERT_FALSE(imagen.isNull());
  EXPECT_EQ(imagen.height(), (6705 - 390) / 15);
  // The front view holds the drawn footing: black outline pixels inside the white picture.
  int oscuros = 0;
  for (int y = 50; y < 130; ++y)
    for (int x = 275; x < 460; ++x) oscuros += qGray(imagen.pixel(x, y)) < 80;
  EXPECT_GT(oscuros, 100);
}

TEST(Captura, FicheroImposibleTerminaConError) {
  QProcess programa;
  programa.start(TALVERO_PROGRAMA, {"--captura", "/no-existe/carpeta/x.png"});
  ASSERT_TRUE(programa.waitForFinished(30000));
  EXPECT_EQ(programa.exitCode(), 1);
  EXPECT_TRUE(programa.readAllStandardError().contains("no se puede escribir"));
}

}  // namespace

#endif
