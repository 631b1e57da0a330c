// SPDX-License-Identifier: GPL-3.0-or-later
// The loads-by-type dialog and its place in the "Cargas" menu.
#include "ui/qt/frmCargasTipo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "checks/Combinaciones.h"
#include "checks/Comprobaciones.h"
#include "footing/Rangos.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "ui/CLogicaZapata.h"
#include "ui/UnidadesCargas.h"
#include "ui/qt/frmCombinaciones.h"
#include "ui/qt/frmZapata.h"

namespace talvero {

namespace {

constexpr const char* kNombres[kNumComponentes] = {"N", "M", "V", "MT", "VT"};

// "N (kN)", "M (t·m)": component k + 1 with its unit.
std::string Columna(std::size_t k, UnidadesCargas unidades) {
  return std::string(kNombres[k]) + " (" + UnidadCarga(static_cast<int>(k) + 1, unidades) + ")";
}
constexpr NormaCargas kNormas[] = {NormaCargas::EN1990, NormaCargas::EN1990_610ab,
                                   NormaCargas::CTE};

}  // namespace

frmCargasTipo::frmCargasTipo(CLogicaZapata& logica, QWidget* padre)
    : QDialog(padre), logica_(logica) {
  setWindowTitle(QStringLiteral("Cargas por tipo"));
  const CAccionesTipo& a = logica_.GetAcciones();
  const UnidadesCargas u = logica_.GetUnidades();
  tabla_ =
      new QTableWidget(static_cast<int>(kNumTiposAccion), static_cast<int>(kNumComponentes), this);
  tabla_->setObjectName(QStringLiteral("cargasTipo"));
  QStringList columnas, filas;
  for (std::size_t k = 0; k < kNumComponentes; ++k)
    columnas << QString::fromStdString(Columna(k, u));
  for (TipoAccion t : kTiposAccion) filas << QString::fromUtf8(NombreAccion(t));
  tabla_->setHorizontalHeaderLabels(columnas);
  tabla_->setVerticalHeaderLabels(filas);
  for (TipoAccion t : kTiposAccion)
    for (std::size_t k = 0; k < kNumComponentes; ++k) {
      const double v = a.casos[Indice(t)].valor[k];
      tabla_->setItem(
          static_cast<int>(Indice(t)), static_cast<int>(k),
          new QTableWidgetItem(v == 0 ? QString() : QString::fromStdString(TextoCargaTipo(v, u))));
    }
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  norma_ = new QComboBox(this);
  norma_->setObjectName(QStringLiteral("normaCargas"));
  for (NormaCargas n : kNormas) {
    norma_->addItem(QString::fromUtf8(TituloNorma(n)), QString::fromUtf8(NombreNorma(n)));
    if (n == a.norma) norma_->setCurrentIndex(norma_->count() - 1);
  }
  categoria_ = new QComboBox(this);
  categoria_->setObjectName(QStringLiteral("categoriaUso"));
  LlenaCategorias(a.categoriaUso);
  connect(norma_, &QComboBox::currentIndexChanged, this, [this] {
    const QString actual = categoria_->currentData().toString();
    LlenaCategorias(actual.isEmpty() ? 'A' : actual.at(0).toLatin1());
    LlenaCoeficientes();
  });
  nieve_ = new QComboBox(this);
  nieve_->setObjectName(QStringLiteral("nieveAltitud"));
  nieve_->addItem(QStringLiteral("hasta 1000 m"), QStringLiteral("baja"));
  nieve_->addItem(QStringLiteral("más de 1000 m"), QStringLiteral("alta"));
  nieve_->setCurrentIndex(a.nieve == AltitudNieve::Alta ? 1 : 0);

  const auto& defs = CCoeficientesCarga::kDefiniciones;
  coeficientes_ = new QTableWidget(static_cast<int>(defs.size()), 1, this);
  coeficientes_->setObjectName(QStringLiteral("coeficientes"));
  coeficientes_->setHorizontalHeaderLabels({QStringLiteral("Valor")});
  QStringList etiquetas;
  for (const auto& def : defs) etiquetas << QString::fromUtf8(def.etiqueta);
  coeficientes_->setVerticalHeaderLabels(etiquetas);
  coeficientes_->horizontalHeader()->setStretchLastSection(true);
  aMano_.assign(defs.size(), false);
  {
    const CCoeficientesCarga c = a.Coeficientes();
    llenando_ = true;
    for (std::size_t i = 0; i < defs.size(); ++i) {
      aMano_[i] = a.ajustes[i].has_value();
      coeficientes_->setItem(
          static_cast<int>(i), 0,
          new QTableWidgetItem(QString::fromStdString(TextoNumeroComprobacion(c.*defs[i].campo))));
    }
    llenando_ = false;
  }
  connect(coeficientes_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celda) {
    if (!llenando_) aMano_[static_cast<std::size_t>(celda->row())] = true;
  });
  connect(nieve_, &QComboBox::currentIndexChanged, this, [this] { LlenaCoeficientes(); });
  connect(categoria_, &QComboBox::currentIndexChanged, this, [this] { LlenaCoeficientes(); });

  auto* formulario = new QFormLayout;
  formulario->addRow(QStringLiteral("Norma de combinación"), norma_);
  formulario->addRow(QStringLiteral("Categoría de uso de Q"), categoria_);
  formulario->addRow(QStringLiteral("Nieve, altitud del lugar"), nieve_);
  const bool enT = u == UnidadesCargas::Toneladas;
  auto* signos = new QLabel(
      QStringLiteral("Cargas características en la cabeza de la pilastra, en %1. N positiva "
                     "hacia abajo (negativa levanta); M y V en el plano x-y, MT alrededor de x y "
                     "VT según z, con los signos de las hipótesis. G permanente (los pesos de "
                     "zapata, pilastra y terreno van con ella), Q de uso, S nieve, W1…W4 viento "
                     "(nunca juntos), E1, E2 sismo ya combinado (con los dos signos). Con alguna "
                     "carga por tipo la zapata se calcula con las combinaciones de la norma; sin "
                     "ninguna, con las hipótesis directas.")
          .arg(enT ? QStringLiteral("t y t·m (%1)").arg(QString::fromUtf8(kEquivalenciaTonelada))
                   : QStringLiteral("kN y kN·m")),
      this);
  signos->setObjectName(QStringLiteral("signos"));
  signos->setWordWrap(true);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, [this] {
    if (Acepta()) accept();
  });
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(signos);
  columna->addWidget(tabla_);
  columna->addLayout(formulario);
  columna->addWidget(new QLabel(
      QStringLiteral("Coeficientes de las combinaciones (los de la norma salvo los cambiados):"),
      this));
  columna->addWidget(coeficientes_);
  columna->addWidget(botones);
  resize(620, 760);
}

void frmCargasTipo::LlenaCategorias(char actual) {
  const NormaCargas norma = kNormas[std::max(0, norma_->currentIndex())];
  categoria_->clear();
  for (char letra = 'A'; letra <= 'Z'; ++letra) {
    if (!CategoriaValida(norma, letra)) continue;
    categoria_->addItem(QString(QChar(letra)) + QStringLiteral(": ") +
                            QString::fromUtf8(UsoCategoria(norma, letra)),
                        QString(QChar(letra)));
    if (letra == actual) categoria_->setCurrentIndex(categoria_->count() - 1);
  }
}

CAccionesTipo frmCargasTipo::Elegidas() const {
  CAccionesTipo a = logica_.GetAcciones();
  a.norma = kNormas[std::max(0, norma_->currentIndex())];
  const QString letra = categoria_->currentData().toString();
  if (!letra.isEmpty()) a.categoriaUso = letra.at(0).toLatin1();
  a.nieve = nieve_->currentIndex() == 1 ? AltitudNieve::Alta : AltitudNieve::Baja;
  return a;
}

void frmCargasTipo::LlenaCoeficientes() {
  if (coeficientes_ == nullptr) return;
  const CAccionesTipo a = Elegidas();
  if (!CategoriaValida(a.norma, a.categoriaUso)) return;
  const CCoeficientesCarga c = CCoeficientesCarga::DeNorma(a.norma, a.categoriaUso, a.nieve);
  const auto& defs = CCoeficientesCarga::kDefiniciones;
  llenando_ = true;
  for (std::size_t i = 0; i < defs.size(); ++i)
    if (!aMano_[i])
      coeficientes_->item(static_cast<int>(i), 0)
          ->setText(QString::fromStdString(TextoNumeroComprobacion(c.*defs[i].campo)));
  llenando_ = false;
}

bool frmCargasTipo::Acepta() {
  CAccionesTipo a = Elegidas();
  const UnidadesCargas u = logica_.GetUnidades();
  for (TipoAccion t : kTiposAccion)
    for (std::size_t k = 0; k < kNumComponentes; ++k) {
      const QTableWidgetItem* celda =
          tabla_->item(static_cast<int>(Indice(t)), static_cast<int>(k));
      const std::string texto = celda != nullptr ? celda->text().trimmed().toStdString() : "";
      double valor = 0;
      if (!texto.empty()) {
        const std::optional<double> numero = LeeNumeroEstricto(texto);
        const CRango& rango = u == UnidadesCargas::KiloNewtons
                                  ? RangoCargaKN(static_cast<int>(k) + 1)
                                  : RangoCargaEn(static_cast<int>(k) + 1, u);
        if (!numero || !EnRango(rango, *numero)) {
          Mensaje(Icono::Error, std::string("Cargas por tipo, ") + Columna(k, u) + " de " +
                                    NombreAccion(t) + ": el texto \"" + texto +
                                    "\" no es un número de su rango (" + TextoRango(rango) + ").");
          tabla_->setCurrentCell(static_cast<int>(Indice(t)), static_cast<int>(k));
          return false;
        }
        valor = CargaTipoDeTecleado(*numero, u);
      }
      a.casos[Indice(t)].valor[k] = valor;
    }
  // A factor typed equal to the code's value is the code's; any other is set by hand.
  const CCoeficientesCarga norma = CCoeficientesCarga::DeNorma(a.norma, a.categoriaUso, a.nieve);
  const auto& defs = CCoeficientesCarga::kDefiniciones;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const std::string texto =
        coeficientes_->item(static_cast<int>(i), 0)->text().trimmed().toStdString();
    const std::optional<double> numero = LeeNumeroEstricto(texto);
    if (!numero || *numero < defs[i].minimo || *numero > defs[i].maximo) {
      Mensaje(Icono::Error, std::string("Coeficiente ") + defs[i].etiqueta + ": el texto \"" +
                                texto + "\" no es un número entre " +
                                TextoNumeroComprobacion(defs[i].minimo) + " y " +
                                TextoNumeroComprobacion(defs[i].maximo) + ".");
      coeficientes_->setCurrentCell(static_cast<int>(i), 0);
      return false;
    }
    const bool deNorma =
        TextoNumeroComprobacion(*numero) == TextoNumeroComprobacion(norma.*defs[i].campo);
    a.ajustes[i] = deNorma ? std::nullopt : numero;
  }
  logica_.RegistraEntradas();  // "Deshacer" gives back the loads shown before
  logica_.LetAcciones(a);
  logica_.CicloCalculo(nullptr, false);
  logica_.RegistraEntradas();
  return true;
}

void frmCargasTipo::AnyadeAlMenu(frmZapata& ventana) {
  QMenu* cargas = ventana.Menu("mnuCargas").menu();
  QAction* porTipo = cargas->addAction(QStringLiteral("Por &tipo..."));
  porTipo->setObjectName(QStringLiteral("mnuCargasTipo"));
  QObject::connect(porTipo, &QAction::triggered, &ventana, [&ventana] {
    frmCargasTipo dialogo(ventana.Logica(), &ventana);
    dialogo.exec();
  });
  QAction* combinaciones = cargas->addAction(QStringLiteral("C&ombinaciones..."));
  combinaciones->setObjectName(QStringLiteral("mnuCombinaciones"));
  QObject::connect(combinaciones, &QAction::triggered, &ventana, [&ventana] {
    frmCombinaciones dialogo(ventana.Logica(), &ventana);
    dialogo.exec();
  });
}

}  // namespace talvero
