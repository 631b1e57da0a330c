// SPDX-License-Identifier: GPL-3.0-or-later
// The combinations' dialog.
#include "ui/qt/frmCombinaciones.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "checks/Combinaciones.h"
#include "checks/Comprobaciones.h"
#include "ui/CLogicaZapata.h"
#include "ui/UnidadesCargas.h"

namespace talvero {

frmCombinaciones::frmCombinaciones(const CLogicaZapata& logica, QWidget* padre) : QDialog(padre) {
  setWindowTitle(QStringLiteral("Combinaciones"));
  const auto& lista = logica.GetCombinaciones();
  const UnidadesCargas u = logica.GetUnidades();
  tabla_ = new QTableWidget(static_cast<int>(lista.size()), 8, this);
  tabla_->setObjectName(QStringLiteral("combinaciones"));
  QStringList cabeza = {QStringLiteral("Id"), QStringLiteral("Situación"),
                        QStringLiteral("Expresión")};
  const char* const nombres[kNumComponentes] = {"N", "M", "V", "MT", "VT"};
  for (std::size_t k = 0; k < kNumComponentes; ++k)
    cabeza << QStringLiteral("%1 (%2)").arg(
        QString::fromUtf8(nombres[k]), QString::fromUtf8(UnidadCarga(static_cast<int>(k) + 1, u)));
  tabla_->setHorizontalHeaderLabels(cabeza);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->verticalHeader()->hide();
  for (int fila = 0; fila < static_cast<int>(lista.size()); ++fila) {
    const CCombinacion& c = lista[static_cast<std::size_t>(fila)];
    tabla_->setItem(fila, 0, new QTableWidgetItem(QString::fromStdString(c.id)));
    tabla_->setItem(fila, 1, new QTableWidgetItem(QString::fromUtf8(c.Situacion())));
    tabla_->setItem(fila, 2, new QTableWidgetItem(QString::fromStdString(c.expresion)));
    for (std::size_t k = 0; k < kNumComponentes; ++k) {
      auto* celda = new QTableWidgetItem(
          QString::fromStdString(TextoCargaCalculada(c.esfuerzos.valor[k], u)));
      celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabla_->setItem(fila, static_cast<int>(k) + 3, celda);
    }
  }
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const auto& g = logica.GetGobernantes();
  gobiernan_ = new QLabel(
      lista.empty()
          ? QStringLiteral("Sin cargas por tipo: la zapata se calcula con las hipótesis directas.")
          : QStringLiteral("Cargas en la cabeza de la pilastra, sin los pesos%5. Hipótesis 1: %1 "
                           "(mayor tensión); 2: %2 (menor coeficiente de vuelco); 3: %3 (mayor "
                           "carga mayorada). Norma: %4.")
                .arg(QString::fromStdString(g[0]), QString::fromStdString(g[1]),
                     QString::fromStdString(g[2]),
                     QString::fromUtf8(TituloNorma(logica.GetAcciones().norma)),
                     u == UnidadesCargas::Toneladas
                         ? QStringLiteral(", en t y t·m (%1)")
                               .arg(QString::fromUtf8(kEquivalenciaTonelada))
                         : QStringLiteral(", en kN y kN·m")),
      this);
  gobiernan_->setObjectName(QStringLiteral("gobiernan"));
  gobiernan_->setWordWrap(true);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
  botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(gobiernan_);
  columna->addWidget(tabla_);
  columna->addWidget(botones);
  resize(820, 520);
}

}  // namespace talvero
