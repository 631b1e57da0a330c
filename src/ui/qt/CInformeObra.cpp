// SPDX-License-Identifier: GPL-3.0-or-later
// The building's PDF, painted page by page as vectors on a QPdfWriter held in memory.
#include "ui/qt/CInformeObra.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>

#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "ui/CCuadroObra.h"
#include "ui/CLogicaZapata.h"
#include "ui/TablasVentanas.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/CLienzoPintor.h"
#include "ui/qt/CPaginasPdf.h"

namespace talvero {
namespace {

constexpr qreal kFila = 12.0;  // table row height, points

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// A page cursor in points over the painter's device units, with a footer per page.
class CInformeObra::CHoja : public CPaginasPdf {
 public:
  CHoja(QPagedPaintDevice& pdf, QPainter& pintor)
      : CPaginasPdf(pdf, pintor, QStringLiteral("Cuadro de zapatas · página %1")) {
    Pie();
  }
  void Titulo(const QString& t, qreal puntos = 11) {
    Reserva(22 + 2 * kFila);
    Baja(6);
    Letra(puntos, true);
    Texto(0, ancho_, 16, t);
    Baja(18);
  }
  // A paragraph wrapped to the width.
  void Linea(const QString& t) {
    Letra(8.5);
    const QRectF caja = pintor_.boundingRect(Rect(0, 0, ancho_, 400), Qt::TextWordWrap, t);
    const qreal alto = std::max(kFila, caja.height() / puntos_ + 2);
    Reserva(alto);
    pintor_.drawText(Rect(0, y_, ancho_, alto), Qt::TextWordWrap | Qt::AlignVCenter, t);
    Baja(alto);
  }
  // A grid with a heading row (repeated on each new page), given as shares of the width.
  void Tabla(const QStringList& cabecera, const std::vector<QStringList>& filas,
             const std::vector<qreal>& partes) {
    std::vector<qreal> anchos;
    for (qreal p : partes) anchos.push_back(p * ancho_);
    Reserva(3 * kFila);
    Fila(cabecera, anchos, true);
    for (const QStringList& f : filas) {
      if (y_ + kFila > alto_ - 16.0) {
        NuevaPagina();
        Fila(cabecera, anchos, true);
      }
      Fila(f, anchos, false);
    }
    Baja(4);
  }

 private:
  void Fila(const QStringList& celdas, const std::vector<qreal>& anchos, bool cabecera) {
    Letra(7, cabecera);
    qreal x = 0;
    for (std::size_t c = 0; c < anchos.size(); ++c) {
      if (cabecera) pintor_.fillRect(Rect(x, y_, anchos[c], kFila), QColor(232, 232, 232));
      pintor_.setPen(QPen(Qt::gray, Dispositivo(0.5)));
      pintor_.drawRect(Rect(x, y_, anchos[c], kFila));
      pintor_.setPen(Qt::black);
      const QString celda = static_cast<int>(c) < celdas.size() ? celdas[static_cast<int>(c)] : "";
      // Figures to the right, words to the left.
      const bool cifra = LeeNumeroEstricto(celda.toStdString()).has_value() ||
                         celda.endsWith(QStringLiteral(" %")) || celda == QStringLiteral("-");
      Texto(x + 2, anchos[c] - 4, kFila, celda,
            cifra && !cabecera ? Qt::AlignRight : Qt::AlignLeft);
      x += anchos[c];
    }
    Baja(kFila);
  }
};

CInformeObra::CInformeObra(const CDatosDimension& comun, const std::vector<CPilarObra>& pilares,
                           const CResultadoObra& resultado, const CPreciosObra& precios)
    : comun_(comun), pilares_(pilares), r_(resultado), precios_(precios) {}

bool CInformeObra::Escribe(const QString& fichero) const {
  return EscribePdfA4(fichero, QStringLiteral("Cuadro de zapatas"),
                      [this](QPagedPaintDevice& pdf, QPainter& pintor) { Pinta(pdf, pintor); });
}

void CInformeObra::Pinta(QPagedPaintDevice& pdf, QPainter& pintor) const {
  pintor.setRenderHint(QPainter::Antialiasing);
  CHoja h(pdf, pintor);
  h.Titulo(QStringLiteral("Talvero · Cuadro de zapatas de la obra"), 13);
  std::size_t numero = 0;
  for (const CTipoObra& t : r_.tipos) numero += t.miembros.size();
  h.Linea(QStringLiteral("%1 pilares en %2 tipos. Coste con los tipos: %3 EUR; cada zapata "
                         "proyectada sola: %4 EUR.")
              .arg(numero)
              .arg(r_.tipos.size())
              .arg(Q(CCuadroObra::Decimales(r_.costeTipos, 2)))
              .arg(Q(CCuadroObra::Decimales(r_.costeAislado, 2))));
  h.Linea(QStringLiteral("Precios: hormigón %1 EUR/m3, acero %2 EUR/kg, excavación %3 EUR/m3. "
                         "Medidas en m; aprovechamiento de la comprobación que gobierna (1 = "
                         "en su límite).")
              .arg(Q(TextoGeneral(precios_.hormigon)))
              .arg(Q(TextoGeneral(precios_.acero)))
              .arg(Q(TextoGeneral(precios_.excavacion))));

  h.Titulo(QStringLiteral("Cuadro de zapatas"));
  std::vector<QStringList> filas;
  for (const auto& f : CCuadroObra::FilasPilares(pilares_, r_)) {
    QStringList l;
    for (const std::string& c : f) l << Q(c);
    filas.push_back(l);
  }
  h.Tabla({"pilar", "tipo", "a (m)", "b (m)", "h (m)", "redoInfe", "redoInfeZ", "gobierna",
           "aprov.", "aviso"},
          filas, {0.07, 0.05, 0.055, 0.055, 0.055, 0.09, 0.09, 0.17, 0.06, 0.305});

  h.Titulo(QStringLiteral("Tipos"));
  filas.clear();
  for (const auto& f : CCuadroObra::FilasTipos(r_)) {
    QStringList l;
    for (const std::string& c : f) l << Q(c);
    filas.push_back(l);
  }
  h.Tabla({"tipo", "número", "a × b × h (m)", "redoInfe", "redoInfeZ", "hormigón (m3)",
           "acero (kg)", "coste (EUR)"},
          filas, {0.1, 0.08, 0.18, 0.12, 0.12, 0.13, 0.12, 0.15});

  for (std::size_t t = 0; t < r_.tipos.size(); ++t) {
    h.NuevaPagina();
    PintaTipo(h, t);
  }
}

void CInformeObra::PintaTipo(CHoja& h, std::size_t k) const {
  const CTipoObra& t = r_.tipos[k];
  const CPilarObra& gobierna = pilares_[t.gobierna];
  h.Titulo(QStringLiteral("Tipo %1 · %2 zapatas").arg(Q(t.nombre)).arg(t.miembros.size()), 13);
  h.Linea(QStringLiteral("Zapata %1 m; armadura inferior en x %2, en z %3.")
              .arg(Q(CCuadroObra::Medidas(t.zapata)))
              .arg(Q(t.zapata.redoInfe.empty() ? "(ninguna)" : t.zapata.redoInfe))
              .arg(Q(t.zapata.redoInfeZ.empty() ? "(ninguna)" : t.zapata.redoInfeZ)));
  h.Linea(QStringLiteral("Cada una: hormigón %1 m3, acero %2 kg, coste %3 EUR.")
              .arg(Q(CCuadroObra::Decimales(t.una.hormigon, 3)))
              .arg(Q(CCuadroObra::Decimales(t.una.acero, 1)))
              .arg(Q(CCuadroObra::Decimales(t.una.coste, 2))));
  QString miembros;
  for (std::size_t i : t.miembros)
    miembros += (miembros.isEmpty() ? "" : ", ") + Q(pilares_[i].nombre);
  h.Linea(QStringLiteral("Pilares: ") + miembros);
  h.Linea(QStringLiteral("Gobierna el pilar %1: las vistas y las comprobaciones son las suyas, con "
                         "sus cargas.")
              .arg(Q(gobierna.nombre)));

  CCalculoMiembro calculo(comun_, gobierna, t.zapata);
  if (!calculo.Definido()) {
    h.Linea(QStringLiteral("No se ha podido plantear el cálculo del pilar que gobierna."));
    return;
  }
  const CProbZap& prob = calculo.Logica().GetProbZap();
  static constexpr const char* kTitulos[] = {"Alzado frontal (x, y)", "Alzado lateral (z, y)",
                                             "Planta (x, z)"};
  const qreal alto = 110, hueco = 8;
  qreal suma = 0;
  for (const CVistaZapata& v : kVistasZapata) suma += v.ancho;
  const qreal unidad = (h.Ancho() - 2 * hueco) / suma;
  h.Reserva(alto + 16);
  qreal x = 0;
  for (std::size_t i = 0; i < kVistasZapata.size(); ++i) {
    const qreal ancho = kVistasZapata[i].ancho * unidad;
    h.Letra(8);
    h.Texto(x, ancho, 12, QString::fromUtf8(kTitulos[i]));
    h.Dibujo(h.Rect(x, h.Y() + 12, ancho, alto),
             [&](ICuadro& cuadro) { prob.Dibuja(cuadro, kVistasZapata[i].orienta, false); });
    x += ancho + hueco;
  }
  h.Baja(alto + 16);

  const std::vector<CComprobacion>& lista = calculo.Logica().GetComprobaciones();
  h.Titulo(QStringLiteral("Comprobaciones del pilar %1: %2")
               .arg(Q(gobierna.nombre))
               .arg(CumpleLista(lista) ? QStringLiteral("CUMPLE") : QStringLiteral("NO CUMPLE")));
  std::vector<QStringList> filas;
  for (const CComprobacion& c : lista) {
    if (c.id == IdComprobacion::Veredicto) continue;
    const auto u = c.UtilizacionPropia();
    // On combinations a check names its governing combination where the hypothesis would be.
    filas.push_back({Q(TextoId(c.id)),
                     !c.combinacion.empty() ? Q(c.combinacion)
                     : c.hipotesis > 0      ? QString::number(c.hipotesis)
                                            : "-",
                     Q(TextoNumeroComprobacion(c.valor)), Q(TextoNumeroComprobacion(c.limite)),
                     u ? QString::number(*u * 100, 'f', 1) + QStringLiteral(" %") : "-",
                     QString::fromUtf8(TextoEstado(c.estado)), QString::fromUtf8(c.regla)});
  }
  const bool porCombinaciones = !calculo.Logica().GetCombinaciones().empty();
  h.Tabla({"comprobación", porCombinaciones ? "comb." : "hip.", "valor", "límite", "utilización",
           "estado", "artículo"},
          filas, {0.22, 0.05, 0.1, 0.1, 0.1, 0.09, 0.34});
  if (!lista.empty()) h.Linea(Q(lista.back().texto));
}

}  // namespace talvero
