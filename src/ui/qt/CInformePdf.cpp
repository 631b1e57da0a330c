// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CInformePdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "checks/Comprobaciones.h"
#include "drawing/CPlano.h"
#include "drawing/ICuadro.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "loads/CElem2D.h"
#include "loads/NumHipotesis.h"
#include "sheets/CFormMemoria.h"
#include "sheets/CHojaFrm.h"
#include "sheets/Ficheros.h"
#include "sheets/IFormulario.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"
#include "ui/AnexoInforme.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/CServiciosMemoria.h"
#include "ui/PlanoProyecto.h"
#include "ui/TablasVentanas.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/CLienzoPintor.h"
#include "ui/qt/CPaginasPdf.h"
#include "ui/qt/LetraInforme.h"
#include "ui/qt/PlantaFlexible.h"
#include "ui/qt/TablasTerrenoPdf.h"

namespace talvero {

namespace {

constexpr qreal kFila = 13.0;  // table row height, points

QString Q(const std::string& texto) { return QString::fromStdString(texto); }

// A figure to its engineering precision (the window's single-precision noise goes); a text that
// is not one number ("no eq.", a bar line) stays as it is.
QString Cifra(const QString& texto, int decimales) {
  bool esNumero = false;
  const double valor = texto.trimmed().toDouble(&esNumero);
  if (!esNumero || !std::isfinite(valor)) return texto;
  const double escala = std::pow(10.0, decimales);
  const double redondo = std::nearbyint(valor * escala) / escala;  // halves to even
  return QString::number(redondo == 0.0 ? 0.0 : redondo, 'f', decimales);
}

// Precision of each kind of figure: lengths to the millimetre, everything else to hundredths.
constexpr int kDecimalesLongitud = 3;
constexpr int kDecimales = 2;
constexpr int kDecimalesTension = 3;  // N/mm2

constexpr qreal kHueco = 8;  // between pictures side by side, points

// Tags of the main window that the report shows.
const char* const kTagsVentana[] = {"a",   "b",        "h",      "a_1",      "b_1",     "h_4",
                                    "rec", "h_2",      "Wt",     "Wp",       "Wz",      "Wtotal",
                                    "d",   "armaInfe", "area18", "redoInfe", "redoSupe"};

std::string Hip(const char* prefijo, int n, const char* sufijo = "t") {
  return prefijo + std::to_string(n) + sufijo;
}

}  // namespace

// Page layout in points from the top left of the printable area, over a painter on the writer.
class CInformePdf::CMaqueta : public CPaginasPdf {
 public:
  CMaqueta(QPagedPaintDevice& pdf, QPainter& pintor)
      : CPaginasPdf(pdf, pintor, QStringLiteral("Página %1")) {}

  // The sheet over the printable area, from its top; its millimetres become points.
  void Plano(const CPlano& plano) {
    constexpr qreal kPuntosMm = 72.0 / 25.4;
    const qreal alto = plano.Alto();
    const auto P = [&](const CPuntoPlano& p) {
      return QPointF(Dispositivo(p.x * kPuntosMm), Dispositivo((alto - p.y) * kPuntosMm));
    };
    const auto Pluma = [&](CapaPlano capa) {
      const CDefCapa& d = DefCapa(capa);
      QPen pluma(QColor::fromRgb(d.rgb), Dispositivo(d.grosorMm * kPuntosMm));
      pluma.setCapStyle(Qt::FlatCap);
      pluma.setJoinStyle(Qt::MiterJoin);
      return pluma;
    };
    pintor_.save();
    pintor_.setBrush(Qt::NoBrush);
    for (const CLineaPlano& l : plano.Lineas()) {
      pintor_.setPen(Pluma(l.capa));
      QPolygonF poligono;
      for (const CPuntoPlano& p : l.puntos) poligono << P(p);
      if (l.cerrada)
        pintor_.drawPolygon(poligono);
      else
        pintor_.drawPolyline(poligono);
    }
    for (const CCirculoPlano& c : plano.Circulos()) {
      const QPen pluma = Pluma(c.capa);
      pintor_.setPen(c.relleno ? Qt::NoPen : pluma);
      pintor_.setBrush(c.relleno ? QBrush(pluma.color()) : QBrush(Qt::NoBrush));
      const qreal r = Dispositivo(c.radio * kPuntosMm);
      pintor_.drawEllipse(P(c.centro), r, r);
    }
    pintor_.setBrush(Qt::NoBrush);
    for (const CTextoPlano& t : plano.Textos()) {
      QFont letra(QStringLiteral("DejaVu Sans"));
      // The height is that of the capitals, about 0.73 of the letter's size in DejaVu Sans.
      letra.setPointSizeF(t.altura * kPuntosMm / 0.73);
      letra.setStyleStrategy(QFont::PreferNoShaping);
      pintor_.setFont(letra);
      pintor_.setPen(QColor::fromRgb(DefCapa(t.capa).rgb));
      const QString texto = QString::fromStdString(t.texto);
      const qreal ancho = QFontMetricsF(letra, &pdf_).horizontalAdvance(texto);
      const qreal dx = t.alinea == AlineaTexto::Izquierda ? 0.0
                       : t.alinea == AlineaTexto::Centro  ? -ancho / 2
                                                          : -ancho;
      pintor_.save();
      pintor_.translate(P(t.posicion));
      pintor_.rotate(-t.grados);
      pintor_.drawText(QPointF(dx, 0), texto);
      pintor_.restore();
    }
    pintor_.restore();
  }

  // A text as wide as the page, wrapped at blanks, in the current letter.
  void Parrafo(const QString& texto) {
    const QFontMetricsF medida(pintor_.font(), &pdf_);
    const QRectF caja = medida.boundingRect(QRectF(0, 0, Dispositivo(ancho_), 1e9),
                                            Qt::TextWordWrap | Qt::AlignLeft, texto);
    const qreal alto = caja.height() / Dispositivo(1) + 1;
    Reserva(alto);
    pintor_.drawText(Rect(0, y_, ancho_, alto), Qt::TextWordWrap | Qt::AlignLeft, texto);
    Baja(alto);
  }

  // A paragraph wrapped to the printable width, at least `minimo` points high; the cursor moves
  // below it.
  void Parrafo(const QString& texto, qreal minimo) {
    const QRectF caja =
        pintor_.boundingRect(Rect(0, 0, ancho_, 10000), Qt::TextWordWrap | Qt::AlignLeft, texto);
    const qreal alto = std::max(minimo, caja.height() / puntos_);
    Reserva(alto);
    pintor_.drawText(Rect(0, y_, ancho_, alto), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                     texto);
    Baja(alto);
  }

  void Titulo(const QString& texto) {
    Reserva(22 + 2 * kFila);
    Baja(6);
    Letra(11, true);
    Texto(0, ancho_, 16, texto);
    Baja(18);
  }

  // A grid; the first row is a heading in bold (with `cabecera`), the first column left-aligned,
  // numbers right.
  void Tabla(const std::vector<QStringList>& filas, const std::vector<qreal>& anchos,
             bool cabecera = true) {
    Reserva(kFila * static_cast<qreal>(std::min<std::size_t>(filas.size(), 3)));
    for (std::size_t f = 0; f < filas.size(); ++f) {
      const bool esCabecera = cabecera && f == 0;
      Letra(8, esCabecera);
      const auto celda = [&](std::size_t c) {
        return c < static_cast<std::size_t>(filas[f].size()) ? filas[f][static_cast<int>(c)]
                                                             : QString();
      };
      // A text wider than its cell wraps at blanks and the row grows: nothing leaves the page.
      qreal alto = kFila;
      for (std::size_t c = 0; c < anchos.size(); ++c) {
        const QRectF caja = pintor_.boundingRect(Rect(0, 0, anchos[c] - 6, 10000),
                                                 Qt::TextWordWrap | Qt::AlignLeft, celda(c));
        alto = std::max(alto, caja.height() / puntos_ + 3);
      }
      Reserva(alto);
      qreal x = 0;
      for (std::size_t c = 0; c < anchos.size(); ++c) {
        if (esCabecera) pintor_.fillRect(Rect(x, y_, anchos[c], alto), QColor(232, 232, 232));
        pintor_.setPen(QPen(Qt::gray, Dispositivo(0.5)));
        pintor_.drawRect(Rect(x, y_, anchos[c], alto));
        pintor_.setPen(Qt::black);
        const int alineacion = c == 0       ? Qt::AlignLeft
                               : esCabecera ? Qt::AlignHCenter
                                            : Qt::AlignRight;
        pintor_.drawText(Rect(x + 3, y_, anchos[c] - 6, alto),
                         alineacion | Qt::AlignVCenter | Qt::TextWordWrap, celda(c));
        x += anchos[c];
      }
      Baja(alto);
    }
  }
};

namespace {

QString Numero(double valor, int decimales) {
  return Cifra(QString::number(valor, 'g', 12), decimales);
}

void PintaLeyendaPlanta(CInformePdf::CMaqueta& m, int n) {
  m.Letra(7);
  m.Reserva(12);
  QString leyenda = QStringLiteral(
      "Planta: en rojo las secciones de referencia a flexión, en azul las de cortante");
  if (n >= 0)
    leyenda += QStringLiteral(", en verde el perímetro crítico de punzonamiento (hipótesis %1)")
                   .arg(n + 1);
  m.Texto(0, m.Ancho(), 10, leyenda + QStringLiteral("."));
  m.Baja(12);
}

// Bending, shear and punching figures of every hypothesis of a flexible footing.
void PintaFlexion(CInformePdf::CMaqueta& m, const CDisenoFlexible& flexible,
                  const std::vector<CComprobacion>& comprobaciones) {
  m.Titulo(QStringLiteral("Flexión (cargas mayoradas)"));
  using Valor = double (*)(const CResultadoZapataFlexible&);
  struct CFila {
    const char* titulo;
    Valor valor;
    int decimales;
    bool (*hay)(const CResultadoZapataFlexible&);
  };
  const auto siempre = [](const CResultadoZapataFlexible&) { return true; };
  const auto cortanteX = [](const CResultadoZapataFlexible& r) { return r.x.hayCortante; };
  const auto cortanteZ = [](const CResultadoZapataFlexible& r) { return r.z.hayCortante; };
  const auto perimetro = [](const CResultadoZapataFlexible& r) {
    return r.punzonamiento.hayPerimetro;
  };
  const CFila filas[] = {
      {"momento x M_Ed (kN·m)", [](const auto& r) { return r.x.momento; }, kDecimales, siempre},
      {"brazo x z (m)", [](const auto& r) { return r.x.brazo; }, kDecimalesLongitud, siempre},
      {"área x necesaria (cm2)", [](const auto& r) { return r.x.areaRequerida; }, kDecimales,
       siempre},
      {"resistente x M_Rd (kN·m)", [](const auto& r) { return r.x.momentoResistente; }, kDecimales,
       siempre},
      {"momento z M_Ed (kN·m)", [](const auto& r) { return r.z.momento; }, kDecimales, siempre},
      {"brazo z z (m)", [](const auto& r) { return r.z.brazo; }, kDecimalesLongitud, siempre},
      {"área z necesaria (cm2)", [](const auto& r) { return r.z.areaRequerida; }, kDecimales,
       siempre},
      {"resistente z M_Rd (kN·m)", [](const auto& r) { return r.z.momentoResistente; }, kDecimales,
       siempre},
      {"cortante x V_Ed (kN)", [](const auto& r) { return r.x.cortante; }, kDecimales, cortanteX},
      {"cortante x V_Rd (kN)", [](const auto& r) { return r.x.cortanteResistente; }, kDecimales,
       cortanteX},
      {"cortante z V_Ed (kN)", [](const auto& r) { return r.z.cortante; }, kDecimales, cortanteZ},
      {"cortante z V_Rd (kN)", [](const auto& r) { return r.z.cortanteResistente; }, kDecimales,
       cortanteZ},
      {"punzonamiento a (m)", [](const auto& r) { return r.punzonamiento.critico.distancia; },
       kDecimalesLongitud, perimetro},
      {"punzonamiento u_1 (m)", [](const auto& r) { return r.punzonamiento.critico.perimetro; },
       kDecimalesLongitud, perimetro},
      {"punzonamiento v_Ed (N/mm2)", [](const auto& r) { return r.punzonamiento.critico.tension; },
       kDecimalesTension, perimetro},
      {"punzonamiento v_Rd (N/mm2)",
       [](const auto& r) { return r.punzonamiento.critico.resistencia; }, kDecimalesTension,
       perimetro},
      {"cara v_Ed (N/mm2)", [](const auto& r) { return r.punzonamiento.tensionCara; },
       kDecimalesTension, siempre},
      {"cara v_Rd,max (N/mm2)", [](const auto& r) { return r.punzonamiento.resistenciaCara; },
       kDecimalesTension, siempre},
  };
  std::vector<QStringList> tabla = {{"", "Hipotesis 1", "Hipotesis 2", "Hipotesis 3"}};
  for (const CFila& f : filas) {
    QStringList fila = {QString::fromUtf8(f.titulo)};
    for (const auto& r : flexible)
      fila << (!r          ? QStringLiteral("no eq.")
               : f.hay(*r) ? Numero(f.valor(*r), f.decimales)
                           : QStringLiteral("-"));
    tabla.push_back(fila);
  }
  const qreal ancho = m.Ancho();
  m.Tabla(tabla, {ancho * 0.4, ancho * 0.2, ancho * 0.2, ancho * 0.2});
  // What the bottom bars must give instead of the tie's area.
  for (const CComprobacion& c : comprobaciones)
    if ((c.id == IdComprobacion::ArmaduraInferior || c.id == IdComprobacion::ArmaduraInferiorZ) &&
        c.limite) {
      m.Baja(4);
      m.Tabla({{c.id == IdComprobacion::ArmaduraInferior
                    ? QStringLiteral("Area por flexión (cm2)")
                    : QStringLiteral("Area por flexión en z (cm2)"),
                Numero(*c.limite, kDecimales)}},
              {ancho * 0.4, ancho * 0.6}, false);
    }
}

}  // namespace

CInformePdf::CInformePdf(const IFormulario& frmZapata, CLogicaZapata& logica)
    : matHipNMV_(logica.GetMatHipNMV()),
      informe_(logica.GetInforme()),
      probZap_(logica.GetProbZap()),
      comprobaciones_(logica.GetComprobaciones()),
      combinaciones_(logica.GetCombinaciones()),
      gobernantes_(logica.GetGobernantes()),
      normaCargas_(logica.GetAcciones().norma),
      unidades_(logica.GetUnidades()),
      parametros_(logica.GetParametros()),
      terreno_(logica.GetParametrosTerreno()),
      calculoTerreno_(logica.GetCalculoTerreno()),
      notaDimension_(logica.NotaDimension()) {
  VERIFICA(probZap_.GetHayZapata(), "informe PDF sin zapata");
  if (!probZap_.GetZapata()->GetEsRigida()) {
    entrada_ = CEntradaComprobaciones::DeProblema(probZap_, *probZap_.CreaElemTerreno());
    flexible_ = DisenoFlexible(entrada_, parametros_);
  }
  auto guarda = [this](const IFormulario& frm) {
    for (int i = 0; i < frm.NumControles(); ++i)
      if (!frm.GetTag(i).empty()) valores_[Minusculas(frm.GetTag(i))] = frm.GetValor(i);
  };
  guarda(frmZapata);
  for (const char* tag : kTagsVentana)
    VERIFICA(valores_.count(Minusculas(tag)) != 0,
             "la ventana principal no tiene un campo del informe");
  // The strut-and-tie values come as the results dialog shows them.
  const std::unique_ptr<CFormMemoria> resul = CreaVentanaMemoria(VentanaResul());
  {
    CHojaFrm hoja;
    hoja.Ini(*resul, false, "Arma");
    probZap_.OutResHoja(hoja, false, true);
  }
  guarda(*resul);
  // The results about both axes as a sheet writes them, under "Biaxial.".
  if (probZap_.GetHayDosDirecciones()) {
    const std::unique_ptr<CFormMemoria> biaxial = CreaVentanaMemoria(VentanaBiaxial());
    {
      CHojaFrm hoja;
      hoja.Ini(*biaxial, false, "");
      probZap_.OutResBiaxialHoja(hoja);
    }
    for (int i = 0; i < biaxial->NumControles(); ++i)
      valores_[Minusculas("Biaxial." + biaxial->GetTag(i))] = biaxial->GetValor(i);
  }
}

const std::string& CInformePdf::Valor(const std::string& tag) const {
  const auto it = valores_.find(Minusculas(tag));
  VERIFICA(it != valores_.end(), "valor del informe inexistente");
  return it->second;
}

bool CInformePdf::Escribe(const QString& fichero) const {
  const bool rigida = probZap_.GetZapata()->GetEsRigida();
  const QString tipo = rigida ? QStringLiteral("rígida") : QStringLiteral("flexible");
  return EscribePdfA4(fichero, QStringLiteral("Zapata aislada ") + tipo,
                      [this](QPagedPaintDevice& pdf, QPainter& pintor) { Pinta(pdf, pintor); });
}

bool CInformePdf::Imprime(QPrinter& impresora) const {
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPageMargins(
      QMarginsF(kMargenPaginaMm, kMargenPaginaMm, kMargenPaginaMm, kMargenPaginaMm),
      QPageLayout::Millimeter);
  impresora.setDocName(QStringLiteral("Talvero"));
  QPainter pintor;
  if (!pintor.begin(&impresora)) return false;
  Pinta(impresora, pintor);
  return pintor.end() && impresora.printerState() != QPrinter::Error;
}

void CInformePdf::Pinta(QPagedPaintDevice& pdf, QPainter& pintor) const {
  pintor.setRenderHint(QPainter::Antialiasing);
  CMaqueta m(pdf, pintor);
  m.Pie();
  PintaCabecera(m, pintor);
  PintaDatos(m);
  // A flexible footing's plan shows where it is designed; the sheet draws every footing.
  if (!entrada_.rigida) PintaVistas(m);
  PintaResultados(m);
  // The results about both axes only when a calculation has them.
  if (probZap_.GetHayDosDirecciones()) PintaDosEjes(m);
  PintaArmado(m);
  PintaComprobaciones(m);
  if (!combinaciones_.empty()) PintaCombinaciones(m);
  PintaPlano(m, pintor);
  PintaAnexo(m);
}

QString CInformePdf::Dato(const std::string& tag) const { return Cifra(Q(Valor(tag)), kDecimales); }

QString CInformePdf::DatoLongitud(const std::string& tag) const {
  return Cifra(Q(Valor(tag)), kDecimalesLongitud);
}

void CInformePdf::TablaHipotesis(CMaqueta& m, std::initializer_list<CFilaHip> filas) const {
  const qreal ancho = m.Ancho();
  const std::vector<qreal> columnas = {ancho * 0.4, ancho * 0.2, ancho * 0.2, ancho * 0.2};
  std::vector<QStringList> tabla = {{"", "Hipotesis 1", "Hipotesis 2", "Hipotesis 3"}};
  for (const CFilaHip& f : filas) {
    QStringList fila = {QString::fromUtf8(f.titulo)};
    for (int n = 1; n <= kHipotesisVentana; ++n)
      fila << Dato(std::string(f.objeto) + Hip(f.prefijo, n, f.sufijo));
    tabla.push_back(fila);
  }
  m.Tabla(tabla, columnas);
}

// Title block: what the document is, the project, the verdict and the date.
void CInformePdf::PintaCabecera(CMaqueta& m, QPainter& pintor) const {
  const qreal ancho = m.Ancho();
  const QString tipo =
      probZap_.GetZapata()->GetEsRigida() ? QStringLiteral("rígida") : QStringLiteral("flexible");
  pintor.setPen(QPen(Qt::black, m.Dispositivo(0.8)));
  pintor.drawRect(m.Rect(0, 0, ancho, notaDimension_.empty() ? 44 : 58));
  m.Baja(4);
  m.Letra(13, true);
  m.Texto(8, ancho - 16, 18,
          QStringLiteral("Talvero · Zapata aislada ") + tipo +
              QStringLiteral(" bajo pilastra centrada"));
  m.Baja(20);
  m.Letra(9);
  const QString nombre = proyecto_.isEmpty() ? QStringLiteral("(sin guardar)") : proyecto_;
  m.Texto(8, ancho * 0.45, 14, QStringLiteral("Proyecto: ") + nombre);
  const bool cumple = CumpleLista(comprobaciones_);
  m.Letra(10, true);
  pintor.setPen(cumple ? QColor(0, 110, 0) : QColor(200, 0, 0));
  m.Texto(ancho * 0.45, ancho * 0.25, 14,
          cumple ? QStringLiteral("CUMPLE") : QStringLiteral("NO CUMPLE"), Qt::AlignHCenter);
  pintor.setPen(Qt::black);
  m.Letra(9);
  m.Texto(ancho * 0.7, ancho * 0.3 - 8, 14,
          QStringLiteral("Fecha: ") + fecha_.toString(QStringLiteral("dd/MM/yyyy")),
          Qt::AlignRight);
  if (!notaDimension_.empty()) {
    m.Baja(14);
    m.Letra(8);
    m.Texto(8, ancho - 16, 12, QStringLiteral("Zapata ") + QString::fromStdString(notaDimension_));
    m.Letra(9);
  }
  m.Baja(24);
}

// The typed sizes and loads.
void CInformePdf::PintaDatos(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  m.Titulo(QStringLiteral("Datos"));
  const qreal c4 = ancho / 4;
  m.Tabla({{"Zapata (m)", "", "Pilastra (m)", ""},
           {"largo (x) a", DatoLongitud("a"), "largo a_1", DatoLongitud("a_1")},
           {"ancho (z) b", DatoLongitud("b"), "ancho b_1", DatoLongitud("b_1")},
           {"alto (y) h", DatoLongitud("h"), "alto h_4", DatoLongitud("h_4")},
           {"h terreno h_2", DatoLongitud("h_2"), "recubrimiento rec", DatoLongitud("rec")}},
          {c4, c4, c4, c4});
  m.Baja(6);
  // The loads about x and along z get their columns only when a calculation has them.
  const int componentes = probZap_.GetHayCargasT() ? CLogicaCargas::kComponentes : 3;
  QStringList cabeza = {QStringLiteral("Cargas en la pilastra")};
  const char* const nombres[] = {"N", "M", "V", "MT", "VT"};
  for (int k = 1; k <= componentes; ++k)
    cabeza << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(nombres[k - 1]),
                                            QString::fromUtf8(UnidadCarga(k, unidades_)));
  std::vector<QStringList> cargas = {cabeza};
  for (int n = 1; n <= kHipotesisVentana; ++n) {
    QStringList fila = {QStringLiteral("Hipotesis %1").arg(n)};
    for (int k = 1; k <= componentes; ++k)
      fila << Cifra(
          Q(CLogicaCargas::Tecleado(k <= matHipNMV_.Fin2() ? matHipNMV_(n, k) : 0, k, unidades_)),
          kDecimales);
    cargas.push_back(fila);
  }
  if (componentes > 3) {
    const qreal c6 = ancho / 6;
    m.Tabla(cargas, {c6 * 1.5, c6 * 0.9, c6 * 0.9, c6 * 0.9, c6 * 0.9, c6 * 0.9});
  } else {
    m.Tabla(cargas, {c4, c4, c4, c4});
  }
  if (unidades_ == UnidadesCargas::Toneladas)
    m.Parrafo(
        QStringLiteral("Cargas en t y t·m: %1.").arg(QString::fromUtf8(kEquivalenciaTonelada)));
}

// A flexible footing's plan with the sections it is designed at (the drawing sheet has the
// dimensions).
void CInformePdf::PintaVistas(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  m.Titulo(QStringLiteral("Planta de cálculo (x, z)"));
  const qreal altoVista = 150, anchoVista = ancho * 0.5;
  m.Reserva(altoVista + 4);
  const QRectF zona = m.Rect((ancho - anchoVista) / 2, m.Y(), anchoVista, altoVista);
  m.Dibujo(zona, [&](ICuadro& cuadro) {
    probZap_.Dibuja(cuadro, 1, false);
    float xmax, xmin, ymax, ymin, zmax, zmin;
    probZap_.GetZapata()->GetMaxMinXYZ(xmax, xmin, ymax, ymin, zmax, zmin);
    DibujaPlantaFlexible(cuadro, entrada_, flexible_, (xmax + xmin) / 2.0, (zmax + zmin) / 2.0);
  });
  m.Baja(altoVista + 4);
  PintaLeyendaPlanta(m, HipotesisPunzonamiento(flexible_));
}

// Weights, soil pressures and the strut-and-tie values along x.
void CInformePdf::PintaResultados(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  m.Titulo(QStringLiteral("Pesos"));
  const qreal c5 = ancho / 5;
  m.Tabla({{"tierras Wt (kN)", "pedestal Wp (kN)", "zapata Wz (kN)", "Wtotal (kN)", "d (m)"},
           {Dato("Wt"), Dato("Wp"), Dato("Wz"), Dato("Wtotal"), DatoLongitud("d")}},
          {c5, c5, c5, c5, c5});

  m.Titulo(QStringLiteral("Tensiones sobre el terreno (cargas sin mayorar)"));
  TablaHipotesis(m, {{"tensión s1 (kN/m2)", "s_1", "t", ""},
                     {"coor. x de s1 (m)", "xs_1", "t", ""},
                     {"tensión s2 (kN/m2)", "s_2", "t", ""},
                     {"coor. x de s2 (m)", "xs_2", "t", ""},
                     {"% comprimido", "pcomp", "", ""},
                     {"coef. vuelco", "cVuelco", "", ""}});

  // A flexible footing is designed by bending (its own section): no struts and ties.
  if (!entrada_.rigida) return;
  m.Titulo(QStringLiteral("Bielas y tirantes (cargas mayoradas)"));
  TablaHipotesis(m, {{"reacción R1 (kN)", "R1", "t", "Arma."},
                     {"x de R1 (m)", "xs_1", "t", "Arma."},
                     {"tracción T1 (kN)", "T1", "t", "Arma."},
                     {"área A1 (cm2)", "AT1", "t", "Arma."},
                     {"reacción R2 (kN)", "R2", "t", "Arma."},
                     {"x de R2 (m)", "xs_2", "t", "Arma."},
                     {"tracción T2 (kN)", "T2", "t", "Arma."},
                     {"área A2 (cm2)", "AT2", "t", "Arma."}});
}

// Both axes: the plan of the contact zone of each hypothesis, then the tables.
void CInformePdf::PintaDosEjes(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  const qreal anchoPlanta = (ancho - 2 * kHueco) / 3, altoPlanta = 90;
  m.Reserva(altoPlanta + 40);  // the heading stays with its pictures
  m.Titulo(QStringLiteral("Planta de contacto (x →, z ↑; cargas sin mayorar)"));
  m.Reserva(altoPlanta + 16);
  for (int n = 1; n <= kHipotesisVentana; ++n) {
    const qreal xp = (n - 1) * (anchoPlanta + kHueco);
    m.Letra(8);
    m.Texto(xp, anchoPlanta, 12, QStringLiteral("Hipotesis %1").arg(n));
    const QRectF zona = m.Rect(xp, m.Y() + 12, anchoPlanta, altoPlanta);
    m.Dibujo(zona, [&](ICuadro& cuadro) { probZap_.DibujaContacto(cuadro, n); });
  }
  m.Baja(altoPlanta + 16);
  m.Titulo(QStringLiteral("Tensiones con momentos en x y z (cargas sin mayorar)"));
  TablaHipotesis(m, {{"tensión máxima (kN/m2)", "s_max", "t", "Biaxial."},
                     {"tensión media en contacto (kN/m2)", "s_med", "t", "Biaxial."},
                     {"% de área comprimida", "pcompA", "", "Biaxial."},
                     {"coef. vuelco alrededor de x", "cVuelcoT", "", "Biaxial."},
                     {"fuerza horizontal (kN)", "H", "t", "Biaxial."}});
  if (!entrada_.rigida) return;
  m.Titulo(QStringLiteral("Bielas y tirantes en z (cargas mayoradas)"));
  TablaHipotesis(m, {{"reacción R1 (kN)", "RZ1", "t", "Biaxial."},
                     {"z de R1 (m)", "zs_1", "t", "Biaxial."},
                     {"tracción T1 (kN)", "TZ1", "t", "Biaxial."},
                     {"área A1 (cm2)", "AZ1", "t", "Biaxial."},
                     {"reacción R2 (kN)", "RZ2", "t", "Biaxial."},
                     {"z de R2 (m)", "zs_2", "t", "Biaxial."},
                     {"tracción T2 (kN)", "TZ2", "t", "Biaxial."},
                     {"área A2 (cm2)", "AZ2", "t", "Biaxial."}});
}

void CInformePdf::PintaArmado(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  m.Titulo(QStringLiteral("Armado"));
  const auto linea = [this](const char* tag) {
    const QString t = Q(Valor(tag));
    return t.isEmpty() ? QStringLiteral("(sin definir)") : t;
  };
  // A flexible footing's bottom area is the one its bending asks (the check's limit).
  const auto areaPedida = [this](IdComprobacion id) {
    for (const CComprobacion& c : comprobaciones_)
      if (c.id == id && c.limite) return QString::number(*c.limite, 'f', 2);
    return QStringLiteral("-");
  };
  m.Tabla({entrada_.rigida ? QStringList{"Area por tracción (cm2)", Dato("armaInfe")}
                           : QStringList{"Area necesaria por flexión (cm2)",
                                         areaPedida(IdComprobacion::ArmaduraInferior)},
           {"0.18 % del area (cm2)", Dato("area18")},
           {"Armadura inferior", linea("redoInfe")},
           {"Armadura superior", linea("redoSupe")}},
          {ancho * 0.4, ancho * 0.6}, false);
  if (probZap_.GetHayDosDirecciones())
    m.Tabla(
        {entrada_.rigida ? QStringList{"Area por tracción en z (cm2)", Dato("Biaxial.armaInfeZ")}
                         : QStringList{"Area necesaria por flexión en z (cm2)",
                                       areaPedida(IdComprobacion::ArmaduraInferiorZ)},
         {"Armadura inferior en z", linea("redoInfeZ")}},
        {ancho * 0.4, ancho * 0.6}, false);
}

// Bending, shear and punching of a flexible footing, then the design checks and the parameters
// they used.
void CInformePdf::PintaComprobaciones(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  if (!entrada_.rigida) PintaFlexion(m, flexible_, comprobaciones_);
  m.Titulo(QStringLiteral("Comprobaciones"));
  std::vector<QStringList> params;
  for (const auto& def : CParametrosDiseno::kDefiniciones)
    params.push_back({QString::fromUtf8(def.etiqueta), Q(TextoGeneral(parametros_.Get(def)))});
  m.Tabla(params, {ancho * 0.7, ancho * 0.3}, false);
  m.Baja(6);
  std::vector<QStringList> filas = {{"Comprobación",
                                     combinaciones_.empty() ? "Hipótesis" : "Combinación", "Valor",
                                     "Límite", "Utilización", "Estado"}};
  for (const CComprobacion& c : comprobaciones_) {
    const auto u = c.UtilizacionPropia();
    filas.push_back(
        {Q(NombreComprobacion(c.id)),
         !c.combinacion.empty() ? Q(c.combinacion)
         : c.hipotesis          ? QString::number(c.hipotesis)
                                : QStringLiteral("-"),
         Q(TextoNumeroComprobacion(c.valor)), Q(TextoNumeroComprobacion(c.limite)),
         u ? QString::number(*u * 100, 'f', 1) + QStringLiteral(" %") : QStringLiteral("-"),
         QString::fromUtf8(TextoEstado(c.estado))});
  }
  m.Tabla(filas,
          {ancho * 0.3, ancho * 0.12, ancho * 0.15, ancho * 0.15, ancho * 0.13, ancho * 0.15});
  m.Baja(4);
  m.Letra(8);
  // The verdict names every failing check: it wraps.
  if (!comprobaciones_.empty()) m.Parrafo(Q(comprobaciones_.back().texto), 12);
  m.Baja(2);
  // The soil by its parameters: its own section after the list.
  const std::vector<CTablaTerrenoPdf> terreno = TablasTerrenoPdf(terreno_, calculoTerreno_);
  if (!terreno.empty()) m.Titulo(QStringLiteral("Terreno"));
  for (const CTablaTerrenoPdf& t : terreno) {
    std::vector<qreal> anchos;
    for (double parte : t.anchos) anchos.push_back(ancho * parte);
    m.Tabla(t.filas, anchos, t.cabecera);
    m.Baja(6);
  }
}

void CInformePdf::PintaCombinaciones(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  m.Titulo(QStringLiteral("Combinaciones"));
  m.Letra(8);
  m.Reserva(28);
  m.Texto(0, ancho, 24,
          QStringLiteral("%1. Cargas en la cabeza de la pilastra, sin los pesos (%5). "
                         "Hipótesis 1: %2 (mayor tensión); 2: %3 (menor coeficiente de vuelco); "
                         "3: %4 (mayor carga mayorada).")
              .arg(QString::fromUtf8(TituloNorma(normaCargas_)), Q(gobernantes_[0]),
                   Q(gobernantes_[1]), Q(gobernantes_[2]),
                   unidades_ == UnidadesCargas::Toneladas
                       ? QStringLiteral("t, t·m; %1").arg(QString::fromUtf8(kEquivalenciaTonelada))
                       : QStringLiteral("kN, kN·m")),
          Qt::AlignLeft | Qt::TextWordWrap);
  m.Baja(26);
  QStringList cabeza = {"Id", "Situación", "Expresión"};
  const char* const nombres[] = {"N", "M", "V", "MT", "VT"};
  for (int k = 1; k <= 5; ++k)
    cabeza << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(nombres[k - 1]),
                                            QString::fromUtf8(UnidadCarga(k, unidades_)));
  std::vector<QStringList> filas = {cabeza};
  for (const CCombinacion& c : combinaciones_) {
    QStringList fila = {Q(c.id), QString::fromUtf8(c.Situacion()), Q(c.expresion)};
    for (double v : c.esfuerzos.valor) fila << Q(TextoCargaCalculada(v, unidades_));
    filas.push_back(fila);
  }
  m.Tabla(filas, {ancho * 0.07, ancho * 0.15, ancho * 0.28, ancho * 0.1, ancho * 0.1, ancho * 0.1,
                  ancho * 0.1, ancho * 0.1});
  m.Baja(6);
}

// The sheet fills the page above the page number.
void CInformePdf::PintaPlano(CMaqueta& m, QPainter& /*pintor*/) const {
  m.NuevaPagina();
  constexpr qreal kMmPunto = 25.4 / 72.0;
  const double ancho = m.Ancho() * kMmPunto, alto = m.Alto() * kMmPunto - 5.0;
  const std::string fecha = fecha_.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
  m.Plano(PlanoProyecto(probZap_, parametros_, proyecto_.toStdString(), fecha, ancho, alto));
}

// Annex: the report's values as tables, object by object, each with what it is and its unit.
void CInformePdf::PintaAnexo(CMaqueta& m) const {
  const qreal ancho = m.Ancho();
  m.NuevaPagina();
  m.Letra(11, true);
  m.Texto(0, ancho, 16, QStringLiteral("Anexo: informe de cálculo"));
  m.Baja(18);
  m.Letra(8);
  m.Texto(0, ancho, 12,
          unidades_ == UnidadesCargas::Toneladas
              ? QStringLiteral(
                    "Los valores del informe tal como los guarda el proyecto, con su etiqueta.")
              : QStringLiteral("Los valores del informe tal como los guarda el proyecto, con su "
                               "etiqueta; las cargas de las hipótesis, que guarda en t y t·m, en "
                               "kN y kN·m (%1).")
                    .arg(QString::fromUtf8(kEquivalenciaTonelada)));
  m.Baja(14);
  const std::vector<qreal> columnas = {ancho * 0.38, ancho * 0.16, ancho * 0.34, ancho * 0.12};
  for (const CTablaAnexo& t : TablasInforme(informe_, unidades_)) {
    m.Titulo(Q(t.titulo));
    std::vector<QStringList> filas = {{"Dato", "Etiqueta", "Valor", "Unidad"}};
    for (const CFilaAnexo& f : t.filas)
      filas.push_back({Q(f.descripcion), Q(f.etiqueta), Q(f.valor), Q(f.unidad)});
    if (filas.size() > 1) m.Tabla(filas, columnas);
    m.Letra(7.5);
    for (const std::string& nota : t.notas) m.Parrafo(Q(nota));
  }
}

}  // namespace talvero
