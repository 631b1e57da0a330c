// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CapturaPng.h"

#include <png.h>
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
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

// What Qt's writer writes for an opaque picture in 0xffRRGGBB words, through libpng: RGB of 8
// bits, not interlaced, the resolution in pixels per metre, no other chunk, and libpng's own
// filters and compression. Each row is encoded once it is painted.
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

// A row filtered by one predictor of the left (a), upper (b) and upper-left (c) bytes, into `d`;
// the sum of its bytes, each counted as its distance from 0 modulo 256.
template <class Prediccion>
std::size_t Filtra(const uchar* fila, const uchar* previa, std::size_t n, uchar* d,
                   Prediccion prediccion) {
  constexpr std::size_t kBpp = 3;
  std::size_t suma = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const int a = i < kBpp ? 0 : fila[i - kBpp], c = i < kBpp ? 0 : previa[i - kBpp];
    const unsigned v = static_cast<uchar>((fila[i] - prediccion(a, previa[i], c)) & 0xff);
    d[i] = static_cast<uchar>(v);
    suma += v < 128 ? v : 256 - v;
  }
  return suma;
}

// libpng's own choice of filter for a row (png_write_find_filter): of None, Sub, Up, Average
// and Paeth, in that order, the first whose filtered bytes, each counted as its distance from 0
// modulo 256, add up least. `fila` and `previa` are RGB rows (`previa` zeros for the first);
// `salida` gets the filter's byte and the filtered row; `prueba` is room for one more.
void FiltraFila(const uchar* fila, const uchar* previa, std::size_t n, uchar* salida,
                uchar* prueba) {
  std::size_t menor = 0;
  for (std::size_t i = 0; i < n; ++i) menor += fila[i] < 128 ? fila[i] : 256 - fila[i];
  salida[0] = 0;
  std::memcpy(salida + 1, fila, n);
  const auto prueba_ = [&](uchar tipo, std::size_t suma) {
    if (suma >= menor) return;
    menor = suma;
    prueba[0] = tipo;
    std::memcpy(salida, prueba, n + 1);
  };
  prueba_(1, Filtra(fila, previa, n, prueba + 1, [](int a, int, int) { return a; }));
  prueba_(2, Filtra(fila, previa, n, prueba + 1, [](int, int b, int) { return b; }));
  prueba_(3, Filtra(fila, previa, n, prueba + 1, [](int a, int b, int) { return (a + b) / 2; }));
  prueba_(4, Filtra(fila, previa, n, prueba + 1, [](int a, int b, int c) {
            const int p = b - c, pc = a - c;
            const int pa = std::abs(p), pb = std::abs(pc), pab = std::abs(p + pc);
            return (pa <= pb && pa <= pab) ? a : (pb <= pab) ? b : c;
          }));
}

void Trozo(std::string& png, const char* tipo, const uchar* datos, std::size_t n) {
  uchar cabecera[8] = {static_cast<uchar>(n >> 24), static_cast<uchar>(n >> 16),
                       static_cast<uchar>(n >> 8),  static_cast<uchar>(n),
                       static_cast<uchar>(tipo[0]), static_cast<uchar>(tipo[1]),
                       static_cast<uchar>(tipo[2]), static_cast<uchar>(tipo[3])};
  png.append(reinterpret_cast<const char*>(cabecera), 8);
  if (n > 0) png.append(reinterpret_cast<const char*>(datos), n);
  uLong crc = crc32(0L, cabecera + 4, 4);
  if (n > 0) crc = crc32(crc, datos, static_cast<uInt>(n));  // a null buffer would restart it
  const uchar cola[4] = {static_cast<uchar>(crc >> 24), static_cast<uchar>(crc >> 16),
                         static_cast<uchar>(crc >> 8), static_cast<uchar>(crc)};
  png.append(reinterpret_cast<const char*>(cola), 4);
}

void Entero(uchar* p, std::uint32_t v) {
  p[0] = static_cast<uchar>(v >> 24), p[1] = static_cast<uchar>(v >> 16);
  p[2] = static_cast<uchar>(v >> 8), p[3] = static_cast<uchar>(v);
}

void EscribeFlujo(int ancho, int alto, int ppmX, int ppmY, std::size_t n,
                  const std::vector<uchar>& filtradas, CFilasListas& listas, z_stream& z,
                  std::vector<uchar>& zona, bool& bien, std::string& png);

// The same stream as libpng writes with its defaults (Codifica), in two stages on two threads:
// one filters each painted row as libpng chooses, the other compresses the filtered rows with
// zlib as libpng sets it up (level 6, a 32 KiB window, memory level 8, the strategy for
// filtered data) into IDAT chunks of libpng's 8 KiB. Small pictures, whose stream header libpng
// rewrites, go through Codifica.
bool CodificaEnDosHilos(const uchar* bits, qsizetype porFila, int ancho, int alto, int ppmX,
                        int ppmY, CFilasListas& pintadas, std::string& png) {
  const std::size_t n = static_cast<std::size_t>(ancho) * 3;
  // All the memory first: nothing on the filtering thread can fail.
  std::vector<uchar> filtradas((n + 1) * static_cast<std::size_t>(alto));
  std::vector<uchar> rgb(2 * n), prueba(n + 1), zona(8192);
  CFilasListas listas;
  std::thread filtro([&] {
    uchar* fila = rgb.data();
    uchar* previa = rgb.data() + n;
    std::memset(previa, 0, n);
    for (int y = 0; y < alto; ++y) {
      {
        std::unique_lock<std::mutex> espera(pintadas.cerrojo);
        pintadas.aviso.wait(espera, [&pintadas, y] { return pintadas.listas > y; });
      }
      const auto* palabras = reinterpret_cast<const quint32*>(bits + y * porFila);
      for (int x = 0; x < ancho; ++x) {
        fila[3 * x] = static_cast<uchar>(qRed(palabras[x]));
        fila[3 * x + 1] = static_cast<uchar>(qGreen(palabras[x]));
        fila[3 * x + 2] = static_cast<uchar>(qBlue(palabras[x]));
      }
      FiltraFila(fila, previa, n, filtradas.data() + (n + 1) * static_cast<std::size_t>(y),
                 prueba.data());
      std::swap(fila, previa);
      {
        const std::lock_guard<std::mutex> cerrado(listas.cerrojo);
        listas.listas = y + 1;
      }
      listas.aviso.notify_one();
    }
  });

  z_stream z{};
  bool bien = deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) == Z_OK;
  try {
    EscribeFlujo(ancho, alto, ppmX, ppmY, n, filtradas, listas, z, zona, bien, png);
  } catch (const std::bad_alloc&) {
    bien = false;  // the picture, not the window, is lost
  }
  deflateEnd(&z);
  filtro.join();
  return bien;
}

// The chunks before and after the image data, and the data compressed as libpng compresses it:
// each filtered row as it comes, an IDAT chunk each time the 8 KiB output is full.
void EscribeFlujo(int ancho, int alto, int ppmX, int ppmY, std::size_t n,
                  const std::vector<uchar>& filtradas, CFilasListas& listas, z_stream& z,
                  std::vector<uchar>& zona, bool& bien, std::string& png) {
  png.assign("\x89PNG\r\n\x1a\n", 8);
  uchar ihdr[13] = {};
  Entero(ihdr, static_cast<std::uint32_t>(ancho));
  Entero(ihdr + 4, static_cast<std::uint32_t>(alto));
  ihdr[8] = 8, ihdr[9] = 2;  // 8 bits, RGB; deflate, adaptive filters, not interlaced
  Trozo(png, "IHDR", ihdr, sizeof ihdr);
  if (ppmX > 0 || ppmY > 0) {
    uchar phys[9] = {};
    Entero(phys, static_cast<std::uint32_t>(ppmX));
    Entero(phys + 4, static_cast<std::uint32_t>(ppmY));
    phys[8] = 1;  // per metre
    Trozo(png, "pHYs", phys, sizeof phys);
  }
  z.next_out = zona.data();
  z.avail_out = static_cast<uInt>(zona.size());
  const auto vacia = [&](std::size_t lleno) {
    Trozo(png, "IDAT", zona.data(), lleno);
    z.next_out = zona.data();
    z.avail_out = static_cast<uInt>(zona.size());
  };
  for (int y = 0; y < alto && bien; ++y) {
    {
      std::unique_lock<std::mutex> espera(listas.cerrojo);
      listas.aviso.wait(espera, [&listas, y] { return listas.listas > y; });
    }
    z.next_in = const_cast<uchar*>(filtradas.data()) + (n + 1) * static_cast<std::size_t>(y);
    z.avail_in = static_cast<uInt>(n + 1);
    while (bien && z.avail_in > 0) {
      bien = deflate(&z, Z_NO_FLUSH) == Z_OK;
      if (z.avail_out == 0) vacia(zona.size());
    }
  }
  while (bien) {
    const int r = deflate(&z, Z_FINISH);
    if (z.avail_out == 0) {
      vacia(zona.size());
      if (r == Z_OK) continue;
    }
    if (r == Z_STREAM_END) {
      vacia(zona.size() - z.avail_out);
      break;
    }
    bien = false;
  }
  if (bien) Trozo(png, "IEND", nullptr, 0);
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
  // libpng rewrites the stream's header of a picture of 16 KiB or less; above, two threads.
  const bool pequenya = (3 * static_cast<qsizetype>(ancho) + 1) * alto <= 16384;
  std::thread codificador([&] {
    try {
      codificada = pequenya
                       ? Codifica(bits, porFila, ancho, alto, ppmX, ppmY, filas, bytes)
                       : CodificaEnDosHilos(bits, porFila, ancho, alto, ppmX, ppmY, filas, bytes);
    } catch (const std::exception&) {
      codificada = false;  // no memory or no thread: the capture fails with its message
    }
  });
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
