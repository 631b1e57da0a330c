// SPDX-License-Identifier: GPL-3.0-or-later
// The "Obra" dialog: the table in widgets, the design on a worker thread polled by a timer.
#include "ui/qt/frmObra.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "checks/Combinaciones.h"
#include "footing/Rangos.h"
#include "sheets/Csv.h"
#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "ui/CCuadroObra.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/CTablaPilares.h"
#include "ui/qt/CInformeObra.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Llena(QTableWidget& tabla, const QStringList& cabecera,
           const std::vector<std::vector<std::string>>& filas) {
  tabla.clear();
  tabla.setColumnCount(static_cast<int>(cabecera.size()));
  tabla.setHorizontalHeaderLabels(cabecera);
  tabla.setRowCount(static_cast<int>(filas.size()));
  for (int f = 0; f < static_cast<int>(filas.size()); ++f)
    for (int c = 0; c < static_cast<int>(filas[f].size()) && c < cabecera.size(); ++c)
      tabla.setItem(f, c, new QTableWidgetItem(Q(filas[f][c])));
}

// A load column of the table by its CSV name: its component (1 N .. 5 VT), its hypothesis (0 for
// a load by type) and its type.
struct CColumnaCarga {
  int componente = 0, hipotesis = 0;
  TipoAccion tipo = TipoAccion::G;
};

std::optional<CColumnaCarga> ColumnaCarga(const std::string& nombre) {
  if (const auto porTipo = LeeTagCargaTipo(nombre))
    return CColumnaCarga{static_cast<int>(porTipo->first) + 1, 0, porTipo->second};
  static constexpr const char* kPrefijos[] = {"P_", "MM_", "V_", "MT_", "VT_"};
  for (int k = 1; k <= 5; ++k)
    for (int n = 1; n <= 3; ++n)
      if (IgualesSinCaso(nombre, kPrefijos[k - 1] + std::to_string(n)))
        return CColumnaCarga{k, n, TipoAccion::G};
  return std::nullopt;
}

// Whether the column shows its loads in other units than its CSV's (t for the hypotheses, kN for
// the loads by type).
bool Convierte(const CColumnaCarga& c, std::optional<UnidadesCargas> unidades) {
  if (!unidades) return false;
  return c.hipotesis > 0 ? *unidades == UnidadesCargas::KiloNewtons
                         : *unidades == UnidadesCargas::Toneladas;
}

// A hypothesis' stored load in kN or kN·m from its t value as a project writes it: a load read
// from t (a CSV, a building project) shows as the kN it was typed as.
std::string TextoKN(float almacenado, int k) {
  const float tecleado = CLogicaCargas::Factor(k) < 0 ? -almacenado : almacenado;
  return TextoDesdeToneladas(TextoExacto(static_cast<float>(0.1 * static_cast<double>(tecleado))),
                             UnidadesCargas::KiloNewtons);
}

// The units a column shows: the window's, or the CSV's.
UnidadesCargas Unidades(const CColumnaCarga& c, std::optional<UnidadesCargas> unidades) {
  if (unidades) return *unidades;
  return c.hipotesis > 0 ? UnidadesCargas::Toneladas : UnidadesCargas::KiloNewtons;
}

QString PideGuardar(QWidget* padre, const QString& titulo, const QString& filtro) {
  return QFileDialog::getSaveFileName(padre, titulo, QString(), filtro);
}

}  // namespace

frmObra::frmObra(const CDatosDimension& comun, std::string plantilla, QWidget* padre,
                 std::optional<UnidadesCargas> unidades)
    : QDialog(padre), comun_(comun), plantilla_(std::move(plantilla)), unidades_(unidades) {
  setWindowTitle(QStringLiteral("Zapatas de la obra"));
  auto* capa = new QVBoxLayout(this);

  auto* archivo = new QHBoxLayout;
  const auto boton = [this](QHBoxLayout* fila, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setAutoDefault(false);
    fila->addWidget(b);
    return b;
  };
  QPushButton* abrir = boton(archivo, QStringLiteral("Abrir obra..."));
  QPushButton* guardar = boton(archivo, QStringLiteral("Guardar obra..."));
  QPushButton* importar = boton(archivo, QStringLiteral("Importar CSV..."));
  QPushButton* exportar = boton(archivo, QStringLiteral("Exportar CSV..."));
  QPushButton* anyadir = boton(archivo, QStringLiteral("Añadir fila"));
  QPushButton* quitar = boton(archivo, QStringLiteral("Quitar fila"));
  archivo->addStretch();
  capa->addLayout(archivo);

  const QString enCsv = QStringLiteral(
      "P_n, V_n, VT_n en t y MM_n, MT_n en t·m de la hipótesis n, o las cargas por tipo P_G... "
      "en kN y kN·m, como en el CSV y en talvero-calc (1 t = 10 kN; P de compresión positiva)");
  const QString enVentana =
      QStringLiteral(
          "P_n, V_n, VT_n y MM_n, MT_n de la hipótesis n, o las cargas por tipo "
          "P_G..., en %1, las unidades de la ventana (P de compresión positiva; el "
          "CSV, como talvero-calc, lleva las hipótesis en t y t·m y las cargas por tipo "
          "en kN y kN·m; 1 t = 10 kN)")
          .arg(unidades_ == UnidadesCargas::KiloNewtons ? QStringLiteral("kN y kN·m")
                                                        : QStringLiteral("t y t·m"));
  auto* ayuda = new QLabel(
      QStringLiteral("x, z: posición del centro de la pilastra (m); a_1, b_1, h_4: pilastra (m; "
                     "h_4 vacío toma la de la ventana); %1. Los demás datos (terreno, "
                     "materiales, parámetros, canto de terreno) son los de la zapata de la "
                     "ventana principal.")
          .arg(unidades_ ? enVentana : enCsv),
      this);
  ayuda->setObjectName(QStringLiteral("ayuda"));
  ayuda->setWordWrap(true);
  capa->addWidget(ayuda);

  pestanyas_ = new QTabWidget(this);
  pilares_ = new QTableWidget(this);
  cuadro_ = new QTableWidget(this);
  tipos_ = new QTableWidget(this);
  cuadro_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tipos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pestanyas_->addTab(pilares_, QStringLiteral("Pilares"));
  pestanyas_->addTab(cuadro_, QStringLiteral("Cuadro"));
  pestanyas_->addTab(tipos_, QStringLiteral("Tipos"));
  capa->addWidget(pestanyas_, 1);
  Muestra({});

  auto* calculo = new QHBoxLayout;
  calculo->addWidget(new QLabel(QStringLiteral("Tipos como mucho (0: los menos dentro del 10 % "
                                               "del coste):"),
                                this));
  maxTipos_ = new QSpinBox(this);
  maxTipos_->setRange(0, 1000);
  calculo->addWidget(maxTipos_);
  calcular_ = boton(calculo, QStringLiteral("Calcular"));
  cancelar_ = boton(calculo, QStringLiteral("Cancelar"));
  progreso_ = new QProgressBar(this);
  calculo->addWidget(progreso_, 1);
  capa->addLayout(calculo);
  estado_ = new QLabel(this);
  capa->addWidget(estado_);

  auto* salidas = new QHBoxLayout;
  exCuadro_ = boton(salidas, QStringLiteral("Exportar cuadro CSV..."));
  exPdf_ = boton(salidas, QStringLiteral("Exportar PDF..."));
  exDxf_ = boton(salidas, QStringLiteral("Exportar planta DXF..."));
  salidas->addStretch();
  QPushButton* cerrar = boton(salidas, QStringLiteral("Cerrar"));
  capa->addLayout(salidas);

  reloj_ = new QTimer(this);
  reloj_->setInterval(100);
  connect(reloj_, &QTimer::timeout, this, [this] {
    progreso_->setValue(static_cast<int>(1000 * hechos_ / std::max<std::size_t>(1, total_)));
    if (terminado_) Termina();
  });
  progreso_->setRange(0, 1000);

  connect(abrir, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir obra"), QString(),
                                                   QStringLiteral("Obras (*.xml)"));
    if (!f.isEmpty()) AbreObra(f);
  });
  connect(guardar, &QPushButton::clicked, this, [this] {
    const QString f =
        PideGuardar(this, QStringLiteral("Guardar obra"), QStringLiteral("Obras (*.xml)"));
    if (!f.isEmpty()) GuardaObra(f);
  });
  connect(importar, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Importar pilares"),
                                                   QString(), QStringLiteral("CSV (*.csv)"));
    if (!f.isEmpty()) ImportaCsv(f);
  });
  connect(exportar, &QPushButton::clicked, this, [this] {
    const QString f =
        PideGuardar(this, QStringLiteral("Exportar pilares"), QStringLiteral("CSV (*.csv)"));
    if (!f.isEmpty()) ExportaCsv(f);
  });
  connect(anyadir, &QPushButton::clicked, this,
          [this] { pilares_->insertRow(pilares_->rowCount()); });
  connect(quitar, &QPushButton::clicked, this, [this] {
    const int fila = pilares_->currentRow();
    if (fila >= 0) pilares_->removeRow(fila);
  });
  connect(calcular_, &QPushButton::clicked, this, [this] { Calcula(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { Cancela(); });
  connect(exCuadro_, &QPushButton::clicked, this, [this] {
    const QString f =
        PideGuardar(this, QStringLiteral("Exportar cuadro"), QStringLiteral("CSV (*.csv)"));
    if (!f.isEmpty()) ExportaCuadro(f);
  });
  connect(exPdf_, &QPushButton::clicked, this, [this] {
    const QString f =
        PideGuardar(this, QStringLiteral("Exportar PDF"), QStringLiteral("PDF (*.pdf)"));
    if (!f.isEmpty()) ExportaPdf(f);
  });
  connect(exDxf_, &QPushButton::clicked, this, [this] {
    const QString f =
        PideGuardar(this, QStringLiteral("Exportar planta"), QStringLiteral("DXF (*.dxf)"));
    if (!f.isEmpty()) ExportaDxf(f);
  });
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
  Habilita();
  resize(1100, 640);
}

frmObra::~frmObra() {
  pideCancelar_ = true;
  Espera();
}

void frmObra::AnyadeMenu(frmZapata& ventana) {
  QMenu* menu = new QMenu(QStringLiteral("&Obra"), &ventana);
  ventana.menuBar()->insertMenu(ventana.Menu("mnuAyuda").menu()->menuAction(), menu);
  QAction* accion = menu->addAction(QStringLiteral("&Zapatas de la obra..."));
  QObject::connect(accion, &QAction::triggered, &ventana, [&ventana] {
    CLogicaZapata& logica = ventana.Logica();
    // The shared data are the window's footing as it stands (its report is the template saved).
    logica.CicloCalculo(nullptr, false);
    frmObra dialogo(logica.DatosDimension(), logica.GetInforme(), &ventana, logica.GetUnidades());
    dialogo.exec();
  });
}

void frmObra::Muestra(const std::vector<CPilarObra>& pilares) {
  // The column names of the CSV with their units: the loads in the window's.
  columnas_ = CTablaPilares::Cabecera(pilares);
  QStringList cabecera;
  for (const std::string& c : columnas_) {
    const auto carga = ColumnaCarga(c);
    cabecera << Q(c) + (c == "pilar" ? QString()
                        : carga      ? QStringLiteral(" (%1)").arg(QString::fromUtf8(
                                           UnidadCarga(carga->componente, Unidades(*carga, unidades_))))
                                     : QStringLiteral(" (m)"));
  }
  std::vector<std::vector<std::string>> filas;
  for (const CPilarObra& p : pilares) {
    filas.push_back(CTablaPilares::Celdas(p, columnas_));
    for (std::size_t i = 0; i < columnas_.size(); ++i) {
      const auto c = ColumnaCarga(columnas_[i]);
      if (!c || !Convierte(*c, unidades_)) continue;
      filas.back()[i] =
          c->hipotesis > 0
              ? TextoKN(p.matHipNMV(c->hipotesis, c->componente), c->componente)
              : TextoCargaTipo(
                    p.casos[Indice(c->tipo)].valor[static_cast<std::size_t>(c->componente - 1)],
                    *unidades_);
    }
  }
  Llena(*pilares_, cabecera, filas);
}

std::optional<std::vector<CPilarObra>> frmObra::Pilares() const {
  // Loads typed in other units than the CSV's: each checked in its range and rewritten in the
  // CSV's; once read, each takes the value typed exactly.
  struct CTecleada {
    int fila;
    CColumnaCarga columna;
    double numero;
  };
  std::vector<CTecleada> tecleadas;
  std::string texto = LineaCsv(columnas_, ',');
  for (int f = 0; f < pilares_->rowCount(); ++f) {
    std::vector<std::string> celdas;
    bool vacia = true;
    for (int c = 0; c < pilares_->columnCount(); ++c) {
      const QTableWidgetItem* item = pilares_->item(f, c);
      celdas.push_back(item != nullptr ? item->text().trimmed().toStdString() : std::string());
      vacia = vacia && celdas.back().empty();
      const auto carga = static_cast<std::size_t>(c) < columnas_.size()
                             ? ColumnaCarga(columnas_[static_cast<std::size_t>(c)])
                             : std::nullopt;
      if (!carga || !Convierte(*carga, unidades_)) continue;
      const std::optional<double> numero = LeeNumeroEstricto(celdas.back());
      if (!numero) continue;  // the table's reading names it
      const CRango& rango = RangoCargaEn(carga->componente, *unidades_);
      if (!EnRango(rango, *numero)) {
        Mensaje(Icono::Error, "Tabla de pilares, fila " + std::to_string(f + 2) + ", columna " +
                                  columnas_[static_cast<std::size_t>(c)] +
                                  ": valor fuera de rango (" + TextoRango(rango) + ").");
        return std::nullopt;
      }
      const double enCsv = carga->hipotesis > 0 ? *numero / kKNPorTonelada
                                                : CargaTipoDeTecleado(*numero, *unidades_);
      celdas.back() = TextoGeneral(enCsv + 0.0);
      tecleadas.push_back({f, *carga, *numero});
    }
    // A wholly blank row reads as a missing name, so that row numbers stay the table's.
    if (vacia) celdas[0].clear();
    texto += LineaCsv(celdas, ',');
  }
  std::vector<CPilarObra> pilares;
  if (!CTablaPilares::Lee(texto, "Tabla de pilares", pilares)) return std::nullopt;
  for (const CTecleada& t : tecleadas) {
    CPilarObra& p = pilares[static_cast<std::size_t>(t.fila)];
    const int k = t.columna.componente;
    if (t.columna.hipotesis > 0) {
      if (const auto v = CLogicaCargas::Almacenado(TextoGeneral(t.numero), k, *unidades_))
        p.matHipNMV(t.columna.hipotesis, k) = *v;
    } else {
      p.casos[Indice(t.columna.tipo)].valor[static_cast<std::size_t>(k - 1)] =
          CargaTipoDeTecleado(t.numero, *unidades_) + 0.0;
    }
  }
  return pilares;
}

bool frmObra::ImportaCsv(const QString& fichero) {
  std::vector<CPilarObra> pilares;
  if (!CTablaPilares::Abre(fichero.toStdString(), pilares)) return false;
  Muestra(pilares);
  hecho_ = false;
  Habilita();
  return true;
}

bool frmObra::ExportaCsv(const QString& fichero) {
  const auto pilares = Pilares();
  if (!pilares) return false;
  std::string razon;
  if (EscribeFichero(fichero.toStdString(), CTablaPilares::Texto(*pilares), razon)) return true;
  Mensaje(Icono::Error, TextoNoSeEscribe(fichero.toStdString(), razon) + ".");
  return false;
}

bool frmObra::AbreObra(const QString& fichero) {
  CDatosObra obra;
  if (!CProyectoObra::Abre(fichero.toStdString(), obra)) return false;
  if (!obra.plantilla.empty() &&
      !CCuadroObra::DatosDeProyecto(obra.plantilla, fichero.toStdString(), comun_))
    return false;
  if (obra.cargas) {
    // The building's code for its load cases by type; the loads stay each column's.
    const auto casos = comun_.acciones.casos;
    comun_.acciones = *obra.cargas;
    comun_.acciones.casos = casos;
  }
  plantilla_ = obra.plantilla;
  maxTipos_->setValue(obra.maxTipos);
  Muestra(obra.pilares);
  hecho_ = false;
  Habilita();
  return true;
}

bool frmObra::GuardaObra(const QString& fichero) {
  const auto pilares = Pilares();
  if (!pilares) return false;
  CDatosObra obra;
  obra.pilares = *pilares;
  obra.maxTipos = maxTipos_->value();
  obra.plantilla = plantilla_;
  obra.cargas = comun_.acciones;
  return CProyectoObra::Guarda(fichero.toStdString(), obra);
}

bool frmObra::Calcula() {
  if (trabajo_.joinable()) return false;
  const auto pilares = Pilares();
  if (!pilares) return false;
  calculados_ = *pilares;
  hecho_ = false;
  hechos_ = 0;
  total_ = 1;
  pideCancelar_ = false;
  terminado_ = false;
  COpcionesObra opciones;
  opciones.maxTipos = maxTipos_->value();
  opciones.progreso = [this](std::size_t hechos, std::size_t total) {
    hechos_ = hechos;
    total_ = total;
    return !pideCancelar_;
  };
  estado_->setText(QStringLiteral("Calculando %1 pilares...").arg(calculados_.size()));
  trabajo_ = std::jthread([this, opciones] {
    resultado_ = CObra::Disena(comun_, calculados_, opciones);
    terminado_ = true;
  });
  reloj_->start();
  Habilita();
  return true;
}

void frmObra::Cancela() { pideCancelar_ = true; }

void frmObra::Espera() {
  if (!trabajo_.joinable()) return;
  trabajo_.join();
  Termina();
}

void frmObra::Termina() {
  if (trabajo_.joinable()) trabajo_.join();
  if (!terminado_) return;
  terminado_ = false;
  reloj_->stop();
  progreso_->setValue(resultado_.hecho ? 1000 : 0);
  hecho_ = resultado_.hecho;
  if (hecho_) {
    MuestraResultado();
    estado_->setText(QStringLiteral("%1 pilares en %2 tipos; coste %3 EUR (cada zapata sola: %4 "
                                    "EUR).")
                         .arg(calculados_.size())
                         .arg(resultado_.tipos.size())
                         .arg(Q(CCuadroObra::Decimales(resultado_.costeTipos, 2)))
                         .arg(Q(CCuadroObra::Decimales(resultado_.costeAislado, 2))));
    pestanyas_->setCurrentWidget(cuadro_);
  } else {
    estado_->setText(Q(resultado_.motivo) + ".");
    if (!resultado_.cancelado) Mensaje(Icono::Error, resultado_.motivo + ".");
  }
  Habilita();
}

void frmObra::MuestraResultado() {
  QStringList cabecera;
  for (const QString& c : Q(CCuadroObra::kCabecera).split(QLatin1Char(',')))
    cabecera << (c == "a" || c == "b" || c == "h" ? c + QStringLiteral(" (m)") : c);
  Llena(*cuadro_, cabecera, CCuadroObra::FilasPilares(calculados_, resultado_));
  Llena(*tipos_,
        {"tipo", "número", "a × b × h (m)", "redoInfe", "redoInfeZ", "hormigón (m3)", "acero (kg)",
         "coste (EUR)"},
        CCuadroObra::FilasTipos(resultado_));
  cuadro_->resizeColumnsToContents();
  tipos_->resizeColumnsToContents();
}

void frmObra::Habilita() {
  const bool calculando = trabajo_.joinable();
  calcular_->setEnabled(!calculando);
  cancelar_->setEnabled(calculando);
  for (QPushButton* b : {exCuadro_, exPdf_, exDxf_}) b->setEnabled(hecho_ && !calculando);
}

bool frmObra::ExportaCuadro(const QString& fichero) {
  if (!hecho_) return false;
  std::string razon;
  if (EscribeFichero(fichero.toStdString(), CCuadroObra::Texto(calculados_, resultado_), razon))
    return true;
  Mensaje(Icono::Error, TextoNoSeEscribe(fichero.toStdString(), razon) + ".");
  return false;
}

bool frmObra::ExportaPdf(const QString& fichero) {
  if (!hecho_) return false;
  return CInformeObra(comun_, calculados_, resultado_).Escribe(fichero);
}

bool frmObra::ExportaDxf(const QString& fichero) {
  if (!hecho_) return false;
  std::string razon;
  if (CCuadroObra::Planta(calculados_, resultado_).Escribe(fichero.toStdString(), razon))
    return true;
  Mensaje(Icono::Error, TextoNoSeEscribe(fichero.toStdString(), razon) + ".");
  return false;
}

}  // namespace talvero
