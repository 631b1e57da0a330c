// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CapturaPng.h"

#include <png.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace talvero {

namespace {

// The rows of the picture painted so far, which the encoder may read.
struct CFilasListas {
  std::mutex cerrojo;
  std::condition_variable aviso;
  int listas = 0;
};

struct CSalida {
  std::string* bytes;
  bool llena = false;  // out of memory: the picture is not written
};

void Anyade(png_structp png, png_bytep datos, png_size_t n) {
  auto& salida = *static_cast<CSalida*>(png_get_io_ptr(png));
  if (salida.llena) return;
  try {
    salida.bytes->append(reinterpret_cast<const char*>(datos), n);
  } catch (...) {
    salida.llena = true;
  }
}

void SinVaciar(png_structp) {}

// What Qt's writer writes for an opaque picture in 0xffRRGGBB words: RGB of 8 bits, not
// interlaced, the resolution in pixels per metre, no other chunk, and libpng's own filters and
// compression. Each row is encoded once it is painted.
bool Codifica(const uchar* bits, qsizetype porFila, int ancho, int alto, int ppmX, int ppmY,
              CFilasListas& filas, std::string& bytes) {
  CSalida salida{&bytes};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports its errors with longjmp: no object with a destructor lives across its calls.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &salida, Anyade, SinVaciar);
  png_set_IHDR(png, info, static_cast<png_uint_32>(ancho), static_cast<png_uint_32>(alto), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  if (ppmX > 0 || ppmY > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(ppmX), static_cast<png_uint_32>(ppmY),
                 PNG_RESOLUTION_METER);
  png_write_info(png, info);
  // In memory a word is B, G, R, filler on a little-endian machine, filler, R, G, B otherwise.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  for (int y = 0; y < alto; ++y) {
    {
      std::unique_lock<std::mutex> espera(filas.cerrojo);
      filas.aviso.wait(espera, [&filas, y] { return filas.listas > y; });
    }
    png_write_row(png, const_cast<png_bytep>(bits + y * porFila));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return !salida.llena;
}

// Where the bands end, in the window's coordinates: rows that fall on whole pixels of the
// picture, so that no pixel is shared by two bands.
std::vector<int> Cortes(int alto, double escala, int bandas) {
  std::vector<int> cortes;
  for (int i = 1; i < bandas; ++i) {
    for (int y = alto * i / bandas; y > (cortes.empty() ? 0 : cortes.back()); --y) {
      const double fila = y * escala;
      if (std::abs(fila - std::round(fila)) < 1e-9) {
        cortes.push_back(y);
        break;
      }
    }
  }
  cortes.push_back(alto);
  return cortes;
}

// The bands: enough for the encoder to start early, few enough that painting a band again
// (each widget across it, its background) costs little.
constexpr int kBandas = 16;

}  // namespace

bool GrabPng(QWidget& widget, std::string& png) {
  png.clear();
  QByteArray bytes;
  QBuffer salida(&bytes);
  if (!salida.open(QIODevice::WriteOnly) || !widget.grab().save(&salida, "PNG")) return false;
  png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

bool CapturaPng(QWidget& ventana, std::string& png) {
  png.clear();
  // grab() paints on a picture of the screen's format, filled transparent first unless the
  // window is opaque; only an opaque window in 0xffRRGGBB words is painted here.
  const bool opaca = ventana.isWindow() && !ventana.testAttribute(Qt::WA_TranslucentBackground) &&
                     !ventana.testAttribute(Qt::WA_NoSystemBackground) &&
                     ventana.palette().brush(ventana.backgroundRole()).isOpaque();
  if (!opaca || QPixmap(1, 1).toImage().format() != QImage::Format_RGB32)
    return GrabPng(ventana, png);
  const QRect r = ventana.rect();
  const qreal escala = ventana.devicePixelRatio();
  QImage imagen((QSizeF(r.size()) * escala).toSize(), QImage::Format_RGB32);
  if (imagen.isNull()) return false;
  imagen.setDevicePixelRatio(escala);
  const uchar* bits = imagen.constBits();
  const qsizetype porFila = imagen.bytesPerLine();
  const int ancho = imagen.width(), alto = imagen.height();
  const int ppmX = imagen.dotsPerMeterX(), ppmY = imagen.dotsPerMeterY();

  CFilasListas filas;
  bool codificada = false;
  std::string bytes;
  std::thread codificador(
      [&] { codificada = Codifica(bits, porFila, ancho, alto, ppmX, ppmY, filas, bytes); });
  const QWidget::RenderFlags como =
      QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask;
  int desde = 0;
  for (const int hasta : Cortes(r.height(), escala, kBandas)) {
    ventana.render(&imagen, QPoint(0, desde), QRegion(0, desde, r.width(), hasta - desde), como);
    desde = hasta;
    const int filasPintadas =
        hasta == r.height() ? alto : static_cast<int>(std::lround(hasta * escala));
    {
      const std::lock_guard<std::mutex> cerrado(filas.cerrojo);
      filas.listas = filasPintadas;
    }
    filas.aviso.notify_one();
  }
  codificador.join();
  if (!codificada) return false;
  png = std::move(bytes);
  return true;
}

}  // namespace talvero
