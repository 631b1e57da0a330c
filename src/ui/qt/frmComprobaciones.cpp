// SPDX-License-Identifier: GPL-3.0-or-later
// The checks' table, the verdict's banner and the design menu of the main window.
#include "ui/qt/frmComprobaciones.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "checks/CEvaluadorZapata.h"
#include "checks/Comprobaciones.h"
#include "checks/NombresComprobaciones.h"
#include "footing/CProbZap.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/frmDimensionar.h"
#include "ui/qt/frmParametros.h"
#include "ui/qt/frmTerreno.h"
#include "ui/qt/frmZapata.h"

namespace talvero {

namespace {

const QColor kRojo(255, 160, 160);
const QColor kFondoCumple(220, 240, 220);
const QColor kFondoNoCumple(255, 215, 215);

// A cell measured as the styled delegate measures it. While the columns are fitted (Mide), a
// text already measured in its column is not measured again: during a fit the face and the style
// stay, and nothing else that sizes these cells varies within a column (the alignment is the
// column's; the colours size nothing).
class CDelegadoMedido : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    if (!midiendo_) return QStyledItemDelegate::sizeHint(opcion, indice);
    const std::pair<int, QString> clave(indice.column(), indice.data(Qt::DisplayRole).toString());
    auto it = medidas_.find(clave);
    if (it == medidas_.end())
      it = medidas_.emplace(clave, QStyledItemDelegate::sizeHint(opcion, indice)).first;
    return it->second;
  }
  void Mide(bool midiendo) {
    midiendo_ = midiendo;
    medidas_.clear();
  }

 private:
  bool midiendo_ = false;
  mutable std::map<std::pair<int, QString>, QSize> medidas_;
};

// The use cell: a bar as long as the utilisation (full at the limit), red beyond it, the figure
// over it.
class CDelegadoUso : public CDelegadoMedido {
 public:
  using CDelegadoMedido::CDelegadoMedido;
  void paint(QPainter* p, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override {
    const QVariant uso = indice.data(frmComprobaciones::kRolUso);
    if (uso.isValid()) {
      const double u = uso.toDouble();
      QRect barra = opcion.rect.adjusted(2, 3, -2, -3);
      barra.setWidth(static_cast<int>(std::lround(barra.width() * std::clamp(u, 0.0, 1.0))));
      p->fillRect(barra, u > 1.0 ? QColor(220, 60, 60) : QColor(120, 180, 230));
    }
    QStyleOptionViewItem texto = opcion;
    texto.backgroundBrush = Qt::NoBrush;
    CDelegadoMedido::paint(p, texto, indice);
  }
};

QString ConUnidad(const std::optional<double>& valor, const std::string& unidad) {
  QString texto = QString::fromStdString(TextoNumeroComprobacion(valor));
  if (valor && !unidad.empty()) texto += QLatin1Char(' ') + QString::fromStdString(unidad);
  return texto;
}

// "tensión en el borde, hipótesis 1: 4129.35 kN/m2 (límite 250 kN/m2)".
QString Describe(const CComprobacion& c) {
  const std::string unidad = c.Unidad();
  QString texto = QString::fromUtf8(NombreComprobacion(c.id));
  if (c.hipotesis) texto += QStringLiteral(", hipótesis %1").arg(c.hipotesis);
  if (c.valor)
    texto += QStringLiteral(": %1 (límite %2)")
                 .arg(ConUnidad(c.valor, unidad), ConUnidad(c.limite, unidad));
  return texto;
}

}  // namespace

frmComprobaciones::frmComprobaciones(frmZapata& ventana) : QObject(&ventana), ventana_(ventana) {
  tabla_ = new QTableWidget(0, kColumnas);
  tabla_->setObjectName(QStringLiteral("Comprobaciones"));
  tabla_->setHorizontalHeaderLabels({QStringLiteral("Comprobación"), QStringLiteral("Hipótesis"),
                                     QStringLiteral("Valor"), QStringLiteral("Límite"),
                                     QStringLiteral("Uso"), QStringLiteral("Estado"),
                                     QStringLiteral("Artículo"), QStringLiteral("Explicación")});
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->verticalHeader()->hide();
  // Fitted once per update: fitting while the rows are filled costs each cell all the rows.
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  tabla_->horizontalHeader()->setStretchLastSection(true);
  tabla_->setItemDelegate(new CDelegadoMedido(tabla_));
  tabla_->setItemDelegateForColumn(kUso, new CDelegadoUso(tabla_));
  ventana.Divisor().addWidget(tabla_);
  ventana.Divisor().setStretchFactor(1, 0);

  // Above the three columns, where it is read first.
  veredicto_ = new QLabel;
  veredicto_->setObjectName(QStringLiteral("veredicto"));
  veredicto_->setWordWrap(true);
  veredicto_->setAutoFillBackground(true);
  veredicto_->setMargin(4);
  veredicto_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ventana.CapaVeredicto().insertWidget(0, veredicto_);

  // Beside the loads: the design's own data and its judgement.
  QMenu* diseno = new QMenu(QStringLiteral("&Diseño"), &ventana);
  ventana.menuBar()->insertMenu(
      ventana.menuBar()->actions().value(ventana.menuBar()->actions().size() - 1),  // before Ayuda
      diseno);
  connect(diseno->addAction(QStringLiteral("&Parámetros...")), &QAction::triggered, this,
          &frmComprobaciones::Parametros);
  QAction* terreno = diseno->addAction(QStringLiteral("&Terreno..."));
  terreno->setObjectName(QStringLiteral("mnuTerreno"));
  connect(terreno, &QAction::triggered, this, &frmComprobaciones::Terreno);
  QAction* dimensionar = diseno->addAction(QStringLiteral("&Dimensionar..."));
  dimensionar->setObjectName(QStringLiteral("mnuDimensionar"));
  connect(dimensionar, &QAction::triggered, this, &frmComprobaciones::Dimensionar);
  QToolBar* barra = ventana.addToolBar(QStringLiteral("Diseño"));
  barra->setObjectName(QStringLiteral("barraDiseno"));
  barra->setMovable(false);
  barra->addAction(dimensionar);
  verTabla_ = diseno->addAction(QStringLiteral("&Comprobaciones"));
  verTabla_->setCheckable(true);
  verTabla_->setChecked(true);
  connect(verTabla_, &QAction::toggled, tabla_, &QWidget::setVisible);

  Escala();
  Actualiza();
}

void frmComprobaciones::Escala() {
  QFont letra = ventana_.font();
  letra.setBold(true);
  if (letra.pixelSize() > 0) letra.setPixelSize(letra.pixelSize() * 4 / 3);
  veredicto_->setFont(letra);
  tabla_->horizontalHeader()->setFont(ventana_.font());
  tabla_->verticalHeader()->setDefaultSectionSize(ventana_.fontMetrics().height() + 6);
}

void frmComprobaciones::Parametros() {
  frmParametros dialogo(ventana_.Logica(), &ventana_);
  dialogo.exec();
}

void frmComprobaciones::Terreno() {
  frmTerreno dialogo(ventana_.Logica(), &ventana_);
  dialogo.exec();
}

void frmComprobaciones::Dimensionar() {
  frmDimensionar dialogo(ventana_.Logica(), &ventana_);
  dialogo.exec();
}

void frmComprobaciones::Actualiza() {
  const CLogicaZapata& logica = ventana_.Logica();
  if (!logica.GetProbZap().GetHayZapata()) return;
  const auto& lista = logica.GetComprobaciones();
  // Failing rows first, each part in the order the checks come; the verdict is the banner.
  std::vector<const CComprobacion*> filas;
  for (const CComprobacion& c : lista)
    if (c.id != IdComprobacion::Veredicto) filas.push_back(&c);
  std::stable_partition(filas.begin(), filas.end(), [](const CComprobacion* c) {
    return c->estado == EstadoComprobacion::NoCumple;
  });
  tabla_->setUpdatesEnabled(false);
  tabla_->setRowCount(static_cast<int>(filas.size()));
  tabla_->horizontalHeaderItem(1)->setText(logica.GetCombinaciones().empty()
                                               ? QStringLiteral("Hipótesis")
                                               : QStringLiteral("Combinación"));
  for (int fila = 0; fila < static_cast<int>(filas.size()); ++fila) {
    const CComprobacion& c = *filas[static_cast<std::size_t>(fila)];
    const auto u = c.UtilizacionPropia();
    const std::string unidad = c.Unidad();
    const QString celdas[kColumnas] = {
        QString::fromUtf8(NombreComprobacion(c.id)),
        !c.combinacion.empty() ? QString::fromStdString(c.combinacion)
        : c.hipotesis          ? QString::number(c.hipotesis)
                               : QStringLiteral("-"),
        ConUnidad(c.valor, unidad),
        ConUnidad(c.limite, unidad),
        u ? QString::number(*u * 100, 'f', 1) + QStringLiteral(" %") : QStringLiteral("-"),
        QString::fromUtf8(TextoEstado(c.estado)),
        QString::fromUtf8(c.regla),
        QString::fromStdString(c.texto)};
    for (int col = 0; col < kColumnas; ++col) {
      auto* celda = new QTableWidgetItem(celdas[col]);
      celda->setToolTip(QString::fromStdString(c.texto) + "\n" + QString::fromUtf8(c.regla));
      if (c.estado == EstadoComprobacion::NoCumple) celda->setBackground(kRojo);
      if (col == kValor || col == kLimite || col == kUso)
        celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (col == kNombre) celda->setData(kRolId, QString::fromUtf8(TextoId(c.id)));
      if (col == kUso && u) celda->setData(kRolUso, *u);
      tabla_->setItem(fila, col, celda);
    }
  }
  // Most texts repeat down a column ("cumple", "-", an article): each is measured once.
  const auto mide = [this](bool midiendo) {
    static_cast<CDelegadoMedido*>(tabla_->itemDelegate())->Mide(midiendo);
    static_cast<CDelegadoMedido*>(tabla_->itemDelegateForColumn(kUso))->Mide(midiendo);
  };
  mide(true);
  for (int col = 0; col < kTexto; ++col) tabla_->resizeColumnToContents(col);
  mide(false);
  tabla_->setUpdatesEnabled(true);

  // The banner: the first failing check in words, or the one nearest its limit.
  const bool cumple = CumpleLista(lista);
  std::optional<IdComprobacion> gobierna, falla;
  double uso = 0;
  CEvaluadorZapata::Resume(lista, gobierna, uso, falla);
  const CComprobacion* nombrada = nullptr;
  for (const CComprobacion& c : lista) {
    if (!cumple && c.id == falla && c.estado == EstadoComprobacion::NoCumple) {
      nombrada = &c;
      break;
    }
    if (cumple && c.id == gobierna && c.UtilizacionPropia() &&
        std::abs(*c.UtilizacionPropia() - uso) < 1e-12) {
      nombrada = &c;
      break;
    }
  }
  QString texto = cumple ? QStringLiteral("CUMPLE") : QStringLiteral("NO CUMPLE");
  if (nombrada != nullptr) {
    texto += cumple ? QStringLiteral(" — gobierna ") : QStringLiteral(" — ");
    texto += Describe(*nombrada);
    if (!cumple && !nombrada->texto.empty()) {
      QString frase = QString::fromStdString(nombrada->texto);
      frase[0] = frase[0].toUpper();
      texto += QStringLiteral(". ") + frase;
      if (!frase.endsWith(QLatin1Char('.'))) texto += QLatin1Char('.');
    }
    int otras = 0;
    for (const CComprobacion& c : lista)
      if (c.estado == EstadoComprobacion::NoCumple && c.id != IdComprobacion::Veredicto &&
          &c != nombrada)
        ++otras;
    if (otras == 1) texto += QStringLiteral(" (y otra comprobación más)");
    if (otras > 1) texto += QStringLiteral(" (y otras %1 comprobaciones)").arg(otras);
  }
  veredicto_->setText(texto);
  veredicto_->setToolTip(lista.empty() ? QString() : QString::fromStdString(lista.back().texto));
  QPalette paleta = veredicto_->palette();
  paleta.setColor(QPalette::WindowText, cumple ? QColor(0, 100, 0) : QColor(170, 0, 0));
  paleta.setColor(QPalette::Window, cumple ? kFondoCumple : kFondoNoCumple);
  veredicto_->setPalette(paleta);
  veredicto_->show();
}

}  // namespace talvero
