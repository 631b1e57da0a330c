// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/frmZapata.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "checks/CComprobacion.h"
#include "footing/CProbZap.h"
#include "sheets/Mensajes.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/PlanoProyecto.h"
#include "ui/TablasVentanas.h"
#include "ui/qt/Ajustes.h"
#include "ui/qt/CAvisosDiseno.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/CDiagramaPresiones.h"
#include "ui/qt/CInformePdf.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/CPanelVistas.h"
#include "ui/qt/CfrmContacto.h"
#include "ui/qt/Escala.h"
#include "ui/qt/Impresion.h"
#include "ui/qt/LetraInforme.h"
#include "ui/qt/Resaltado.h"
#include "ui/qt/frmAcerca.h"
#include "ui/qt/frmCargas.h"
#include "ui/qt/frmCargasTipo.h"
#include "ui/qt/frmComprobaciones.h"
#include "ui/qt/frmDiam.h"
#include "ui/qt/frmObra.h"
#include "ui/qt/frmRecuerda.h"
#include "ui/qt/frmRedondos.h"
#include "ui/qt/frmResul.h"

namespace talvero {

namespace {

QWidget& Lienzo(QMainWindow& ventana) {
  auto* lienzo = new QWidget(&ventana);
  ventana.setCentralWidget(lienzo);
  return *lienzo;
}

// The design's captions with their keyboard mnemonics.
const std::map<std::string, QString>& Mnemonicos() {
  static const std::map<std::string, QString> textos = {
      {"mnuArchivo", "&Archivo"},   {"mnuImprimir", "&Imprimir"},
      {"mnuAutoCad", "&Modelo 3D"}, {"mnuSalir", "&Salir"},
      {"mnuDatos", "&Datos"},       {"mnuMateriales", "&Materiales"},
      {"mnuHormigon", "&Hormigón"}, {"mnuDiametros", "&Diámetros"},
      {"mnuCargas", "&Cargas"},     {"mnuPuntuales", "&Puntuales"},
      {"mnuAyuda", "A&yuda"},       {"mnuEnlace", "&Sitio web y garantía..."},
      {"mnuEdicion", "&Edición"},   {"mnuDeshacer", "&Deshacer"},
      {"mnuRehacer", "&Rehacer"}};
  return textos;
}

constexpr int kEscalas[] = {100, 125, 150, 175, 200};

}  // namespace

frmZapata::frmZapata(QWidget* padre, DibujoVistas dibujo)
    : QMainWindow(padre),
      formulario_(VentanaZapata(), *this, Lienzo(*this)),
      formularioCargas_([this]() -> IFormulario& { return Cargas().Formulario(); }),
      logica_(std::make_unique<CLogicaZapata>(formulario_, formularioCargas_, *this)) {
  ++aplazaVistas_;
  escalaBase_ = formulario_.GetEscala();
  Dispone();
  logica_->alCambiarHistorial = [this] { ActualizaHistorial(); };
  CreaMenus();
  ConectaBotones();
  ConectaEntradas();
  terminaPrograma = [] { QCoreApplication::exit(0); };
  preguntaCambios = [this] {
    QMessageBox caja(QMessageBox::Question, QStringLiteral("Talvero"),
                     QStringLiteral("Hay cambios sin guardar. ¿Desea guardarlos?"),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    caja.button(QMessageBox::Save)->setText(QStringLiteral("Guardar"));
    caja.button(QMessageBox::Discard)->setText(QStringLiteral("Descartar"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    caja.setDefaultButton(QMessageBox::Save);
    const int respuesta = caja.exec();
    if (respuesta == QMessageBox::Save) return RespuestaCambios::Guardar;
    if (respuesta == QMessageBox::Discard) return RespuestaCambios::Descartar;
    return RespuestaCambios::Cancelar;
  };
  logica_->LetTrasCiclo([this] { TrasCiclo(); });
  // "Guardar DXF" of the 3D viewer adds the sheet of the PDF, of the footing on screen.
  visor_.LetHoja([this]() -> std::optional<CPlano> {
    const CProbZap& prob = logica_->GetProbZap();
    if (!prob.GetHayZapata()) return std::nullopt;
    return PlanoProyecto(prob, logica_->GetParametros(),
                         QFileInfo(proyecto_->GetActual()).fileName().toStdString(), FechaDeHoy());
  });
  pideRutaPdf = [this](const QString& propuesta) {
    return QFileDialog::getSaveFileName(
        this, QStringLiteral("No hay impresora: guardar el informe como PDF"), propuesta,
        QStringLiteral("PDF (*.pdf)"));
  };
  ColocaEnPosicionPrincipal(*this);
  logica_->LetUnidades(kUnidadesNuevo);  // a new project; opening one takes its units
  logica_->Inicia();
  proyecto_ = new CMenuProyecto(*this);
  proyecto_->puedeDescartar = [this] { return PuedeDescartarCambios(); };
  avisos_ = new CAvisosDiseno(*this);
  comprobaciones_ = new frmComprobaciones(*this);
  frmCargasTipo::AnyadeAlMenu(*this);
  connect(proyecto_, &CMenuProyecto::CambiaProyecto, this, [this] { ProyectoLimpio(); });
  CreaMenuVer();
  frmObra::AnyadeMenu(*this);
  CreaAtajos();
  ProyectoLimpio();
  AjustaTamanyo();
  if (dibujo == DibujoVistas::AlMostrarse)
    aplazaHastaMostrarse_ = true;  // the first show ends it
  else
    --aplazaVistas_;
  DibujaAplazadas();
  listo_ = true;
}

frmCargas& frmZapata::Cargas() {
  if (!cargas_) {
    cargas_ = std::make_unique<frmCargas>(this);
    cargas_->LetAcciones([this] { logica_->GetCargas().Acepta(); },
                         [this] { logica_->GetCargas().Cancela(); });
    // At the window's scale, as if it had been built with the window and followed "Ver".
    if (cargas_->Formulario().GetEscala() != escalaBase_) cargas_->Formulario().Escala(escalaBase_);
  }
  return *cargas_;
}

frmZapata::~frmZapata() {
  // The fields outlive the logic: losing focus while the window goes must not reach it.
  for (int pos = 0; pos < formulario_.NumControles(); ++pos)
    disconnect(&formulario_.Widget(pos), nullptr, this, nullptr);
}

void frmZapata::CreaMenus() {
  const auto& menus = VentanaZapata().menus;
  std::map<std::string, QMenu*> submenus;
  auto tieneHijos = [&menus](const std::string& nombre) {
    for (const auto& m : menus)
      if (m.padre == nombre) return true;
    return false;
  };
  for (const CDefMenu& m : menus) {
    const QString titulo = QString::fromStdString(m.titulo);
    QAction* accion = nullptr;
    if (tieneHijos(m.nombre)) {
      QMenu* menu =
          m.padre.empty() ? menuBar()->addMenu(titulo) : submenus.at(m.padre)->addMenu(titulo);
      submenus[m.nombre] = menu;
      accion = menu->menuAction();
    } else if (m.titulo == "-") {
      accion = submenus.at(m.padre)->addSeparator();
    } else {
      accion =
          m.padre.empty() ? menuBar()->addAction(titulo) : submenus.at(m.padre)->addAction(titulo);
    }
    if (const auto it = Mnemonicos().find(m.nombre); it != Mnemonicos().end())
      accion->setText(it->second);
    accion->setVisible(m.visible);
    accion->setEnabled(m.habilitado);
    menus_[m.nombre] = accion;
  }
  // The report field lies outside the window: this entry lets the user read it.
  QAction* ver = new QAction(QStringLiteral("V&er informe"), this);
  submenus.at("mnuArchivo")->insertAction(menus_.at("mnuImprimir"), ver);
  menus_["mnuVerInforme"] = ver;
  QAction* contacto = new QAction(QStringLiteral("Planta de contacto"), this);
  submenus.at("mnuCargas")->addAction(contacto);
  menus_["mnuContacto"] = contacto;

  menus_.at("mnuDeshacer")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  menus_.at("mnuRehacer")
      ->setShortcuts(
          {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

  CLogicaZapata& l = *logica_;
  const std::pair<const char*, std::function<void()>> acciones[] = {
      {"mnuDeshacer", [&l] { l.Deshacer(); }},     {"mnuRehacer", [&l] { l.Rehacer(); }},
      {"mnuImprimir", [&l] { l.Imprimir(); }},     {"mnuSalir", [&l] { l.Salir(); }},
      {"mnuHormigon", [&l] { l.Hormigon(); }},     {"mnuDiametros", [&l] { l.Diametros(); }},
      {"mnuPuntuales", [&l] { l.Puntuales(); }},   {"mnuEnlace", [&l] { l.Enlace(); }},
      {"mnuVerInforme", [this] { VerInforme(); }}, {"mnuContacto", [this] { VerContacto(); }},
      {"mnuAutoCad", [this] { EnviaAlVisor(); }},
  };
  for (const auto& [nombre, accion] : acciones)
    connect(menus_.at(nombre), &QAction::triggered, this, accion);
}

void frmZapata::ConectaBotones() {
  CLogicaZapata& l = *logica_;
  auto boton = [this](const char* nombre, std::optional<int> indice = std::nullopt) {
    return &formulario_.Control<QPushButton>(nombre, indice);
  };
  connect(boton("Command1"), &QPushButton::clicked, this, [&l] { l.Calcula(); });
  connect(boton("Command2"), &QPushButton::clicked, this, [&l] { l.Armado(); });
  connect(boton("Command4"), &QPushButton::clicked, this, [&l] { l.CambiaTamanyo(1.0f); });
  connect(boton("Command5"), &QPushButton::clicked, this, [&l] { l.CambiaTamanyo(-1.0f); });
  for (int i = 0; i < 3; ++i)
    connect(boton("Command3", i), &QPushButton::clicked, this, [&l, i] { l.Edit(i); });
  // A window has no default button: Enter (either key) in a field is "Calcula" by hand.
  for (int pos = 0; pos < formulario_.NumControles(); ++pos)
    if (auto* caja = qobject_cast<QLineEdit*>(&formulario_.Widget(pos)))
      connect(caja, &QLineEdit::returnPressed, this, [&l] { l.Calcula(); });
}

void frmZapata::EnviaAlVisor() {
  // The viewer shows one footing: a new drawing replaces the one it holds.
  if (CVisor3D* visor = visor_.Visor()) visor->Aplicacion().Documento().Vacia();
  logica_->AutoCad(visor_);
}

void frmZapata::TrasCiclo() {
  // Every result field is written by now: the marks and the checks follow this cycle's list.
  if (avisos_ != nullptr) avisos_->Actualiza();
  if (comprobaciones_ != nullptr) comprobaciones_->Actualiza();
  MuestraComprobado();
  ResumeCargas();
  if (visor_.AdjuntaActiva() != nullptr) EnviaAlVisor();
}

void frmZapata::CreaMenuVer() {
  auto* ver = new QMenu(QStringLiteral("&Ver"), this);
  menuBar()->insertMenu(menus_.at("mnuAyuda"), ver);
  menus_["mnuVer"] = ver->menuAction();
  escalas_ = new QActionGroup(this);
  const int actual = PorcentajeEscala();
  for (const int porcentaje : kEscalas) {
    QAction* a = ver->addAction(QStringLiteral("%1 %").arg(porcentaje));
    a->setCheckable(true);
    a->setChecked(porcentaje == actual);
    a->setData(porcentaje);
    escalas_->addAction(a);
    menus_["mnuEscala" + std::to_string(porcentaje)] = a;
    connect(a, &QAction::triggered, this, [this, porcentaje] { LetPorcentajeEscala(porcentaje); });
  }
}

void frmZapata::CreaAtajos() {
  QMenu* ayuda = menus_.at("mnuAyuda")->menu();
  QAction* guia = new QAction(QStringLiteral("&Guía de uso"), this);
  guia->setShortcut(QKeySequence::HelpContents);
  ayuda->insertAction(menus_.at("mnuEnlace"), guia);
  menus_["mnuGuia"] = guia;
  connect(guia, &QAction::triggered, this, [this] { MuestraGuia(this); });
  QAction* acerca = ayuda->addAction(QStringLiteral("&Acerca de Talvero"));
  menus_["mnuAcerca"] = acerca;
  connect(acerca, &QAction::triggered, this, [this] { MuestraAcercaDe(this); });

  // "Calcula" has no menu entry; its key works anywhere in the window.
  QAction* calcula = new QAction(QStringLiteral("Calcula"), this);
  calcula->setShortcut(QKeySequence(Qt::Key_F5));
  addAction(calcula);
  menus_["mnuCalcula"] = calcula;
  connect(calcula, &QAction::triggered, this, [this] { logica_->Calcula(); });
  menus_.at("mnuImprimir")->setShortcut(QKeySequence::Print);

  for (int pos = 0; pos < formulario_.NumControles(); ++pos)
    if (auto* caja = qobject_cast<QLineEdit*>(&formulario_.Widget(pos));
        caja && !caja->isReadOnly())
      connect(caja, &QLineEdit::textEdited, this, [this] { SetModificado(true); });
}

void frmZapata::SetModificado(bool modificado) {
  if (modificado == modificado_) return;
  modificado_ = modificado;
  ActualizaTitulo();
  emit modificadoCambiado(modificado);
}

void frmZapata::ProyectoLimpio() {
  // Opened, saved or new: what the window holds is the project's, the history's saved point.
  logica_->MarcaGuardado();
  SetModificado(false);
  ActualizaTitulo();
}

void frmZapata::ActualizaTitulo() {
  const QString actual = proyecto_ != nullptr ? proyecto_->GetActual() : QString();
  const QString nombre =
      actual.isEmpty() ? QStringLiteral("Sin título") : QFileInfo(actual).fileName();
  setWindowTitle(nombre + (modificado_ ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") +
                 QString::fromStdString(VentanaZapata().titulo));
}

void frmZapata::LetPorcentajeEscala(int porcentaje) {
  GuardaPorcentajeEscala(porcentaje);
  const int guardado = PorcentajeEscala();
  for (QAction* a : escalas_->actions()) a->setChecked(a->data().toInt() == guardado);
  escalaBase_ = FactorEscala(guardado);
  if (cargas_) cargas_->Formulario().Escala(escalaBase_);
  AjustaTamanyo();
}

void frmZapata::Dispone() {
  QWidget& lienzo = *centralWidget();
  // The containers are built under one widget off the window that has the window's face: what
  // moves into them keeps its face, instead of every control taking another one and then the
  // window's again when the whole goes in (each line edit laying its text out, each size hint
  // measured in a face it does not keep). Each is built where its place in the focus chain (the
  // Tab order) is: outer before inner; the loads' own widgets are built loose and join their
  // group as they did.
  QWidget obra;
  obra.setFont(lienzo.font());
  const auto w = [this](const char* nombre, std::optional<int> indice = std::nullopt) {
    return &formulario_.Control<QWidget>(nombre, indice);
  };
  // A group of loose controls, row by row; a cell spans the null cells after it, a row of one
  // cell the whole row.
  const auto grupo = [&obra](const QString& titulo,
                             std::initializer_list<std::vector<QWidget*>> filas, int estira = 2) {
    auto* marco = new QGroupBox(titulo, &obra);
    auto* rejilla = new QGridLayout(marco);
    int fila = 0;
    for (const auto& celdas : filas) {
      for (std::size_t col = 0; col < celdas.size(); ++col) {
        if (celdas[col] == nullptr) continue;
        std::size_t fin = col + 1;
        while (fin < celdas.size() && celdas[fin] == nullptr) ++fin;
        rejilla->addWidget(celdas[col], fila, static_cast<int>(col), 1,
                           celdas.size() == 1 ? 4 : static_cast<int>(fin - col));
      }
      ++fila;
    }
    rejilla->setColumnStretch(estira, 1);
    return marco;
  };
  const auto desplazable = [&obra](const char* nombre) {
    auto* zona = new QScrollArea(&obra);
    zona->setObjectName(QString::fromLatin1(nombre));
    zona->setWidgetResizable(true);
    zona->setFrameShape(QFrame::NoFrame);
    zona->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return zona;
  };
  divisor_ = new QSplitter(Qt::Vertical, &obra);
  divisor_->setObjectName(QStringLiteral("divisor"));
  auto* arriba = new QSplitter(Qt::Horizontal, &obra);
  columnas_ = arriba;
  arriba->setObjectName(QStringLiteral("divisorVistas"));

  // The inputs: pedestal and footing, soil and cover, the bar lines, the two commands.
  entradas_ = desplazable("zonaEntradas");
  // Its width is always its contents' (see AjustaTamanyo): it only scrolls down.
  entradas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* entradas = new QWidget(&obra);
  auto* columna = new QVBoxLayout(entradas);
  auto* medidas = new QHBoxLayout;
  medidas->addWidget(w("Frame1"), 0, Qt::AlignTop);
  medidas->addWidget(w("Frame2"), 0, Qt::AlignTop);
  medidas->addStretch();
  columna->addLayout(medidas);
  columna->addWidget(grupo(QStringLiteral("Terreno"),
                           {{w("Label3"), w("Text1", 0)}, {w("Label13"), w("Text17")}}));
  columna->addWidget(
      grupo(QStringLiteral("Armadura"),
            {{w("Label8"), nullptr, w(kCajaAreaArmado, 1), w("Command3", 1)},
             {w(kCajaLineaArmado, 1)},
             {w("Label9"), nullptr, w(kCajaAreaArmado, 0), w("Command3", 0)},
             {w(kCajaLineaArmado, 0)},
             {w("Label17"), w(kCajaLineaArmado, 2), w(kCajaAreaArmado, 2), w("Command3", 2)}},
            1));
  // The loads, entered in their dialog, summed up here as typed.
  resumenCargas_ = new QLabel;
  resumenCargas_->setObjectName(QStringLiteral("resumenCargas"));
  resumenCargas_->setWordWrap(true);
  auto* botonCargas = new QPushButton(QStringLiteral("Cargas puntuales..."));
  botonCargas->setObjectName(QStringLiteral("botonCargas"));
  botonCargas->setAutoDefault(false);
  connect(botonCargas, &QPushButton::clicked, this, [this] { logica_->Puntuales(); });
  auto* etiquetaUnidades = new QLabel(QStringLiteral("Unidades"));
  unidades_ = new QComboBox;
  unidades_->setObjectName(QStringLiteral("unidadesCargas"));
  unidades_->addItem(QStringLiteral("kN y kN·m"),
                     QString::fromUtf8(NombreUnidades(UnidadesCargas::KiloNewtons)));
  unidades_->addItem(QStringLiteral("t y t·m (%1)").arg(QString::fromUtf8(kEquivalenciaTonelada)),
                     QString::fromUtf8(NombreUnidades(UnidadesCargas::Toneladas)));
  unidades_->setToolTip(
      QStringLiteral("Unidades de las cargas en toda la ventana, sus diálogos y "
                     "el PDF; los resultados van siempre en kN."));
  etiquetaUnidades->setBuddy(unidades_);
  connect(unidades_, &QComboBox::currentIndexChanged, this, [this] {
    if (const auto u = LeeUnidades(unidades_->currentData().toString().toStdString()))
      logica_->CambiaUnidades(*u);
    ResumeCargas();
  });
  columna->addWidget(grupo(QStringLiteral("Cargas"),
                           {{resumenCargas_}, {etiquetaUnidades, unidades_}, {botonCargas}}));
  auto* ordenes = new QHBoxLayout;
  ordenes->addWidget(w("Command1"));
  ordenes->addWidget(w("Command2"));
  ordenes->addStretch();
  columna->addLayout(ordenes);
  columna->addStretch();
  entradas_->setWidget(entradas);
  arriba->addWidget(entradas_);

  // The views in the middle, the soil pressure under the elevation.
  auto& alzado = formulario_.Control<CCajaImagen>(kImagenVista, 0);
  presiones_ = new CDiagramaPresiones(alzado);
  const auto sitio = [](int i, int arriba) {
    return QRect(i == 2 ? kVistasZapata[1].ancho - 15 : 0, arriba, kVistasZapata[i].ancho,
                 i == 0 ? 1215 : 1455);
  };
  vistas_ = new CPanelVistas({{{&alzado, sitio(0, 0)},
                               {presiones_, QRect(0, 1215, kVistasZapata[0].ancho, 600)},
                               {w(kImagenVista, 1), sitio(1, 1815)},
                               {w(kImagenVista, 2), sitio(2, 1815)}}});
  vistas_->setObjectName(QStringLiteral("vistas"));
  connect(vistas_, &CPanelVistas::recolocado, this, [this] {
    if (listo_ && logica_->GetProbZap().GetHayZapata()) logica_->DibujaVistas();
  });
  arriba->addWidget(vistas_);

  // The results: soil pressures per hypothesis, weights, the steel the footing needs.
  resultados_ = desplazable("zonaResultados");
  auto* resultados = new QWidget(&obra);
  auto* derecha = new QVBoxLayout(resultados);
  derecha->addWidget(w("Frame3"), 0, Qt::AlignLeft);
  derecha->addWidget(w("Frame7"), 0, Qt::AlignLeft);
  derecha->addWidget(
      grupo(QStringLiteral("Armadura necesaria"),
            {{w("Label10"), w("Text7")}, {w("Label11"), w("Text8")}, {w("Label14"), w("Text16")}}),
      0, Qt::AlignLeft);
  derecha->addStretch();
  resultados_->setWidget(resultados);
  arriba->addWidget(resultados_);

  arriba->setStretchFactor(0, 0);
  arriba->setStretchFactor(1, 1);
  arriba->setStretchFactor(2, 0);
  arriba->setChildrenCollapsible(false);
  divisor_->addWidget(arriba);
  divisor_->setStretchFactor(0, 1);
  divisor_->setChildrenCollapsible(false);

  auto* capa = new QVBoxLayout(&lienzo);
  capa->setContentsMargins(4, 4, 4, 4);
  capaVeredicto_ = capa;
  capa->addWidget(divisor_, 1);
  VERIFICA(obra.children().isEmpty(), "todo lo construido fuera de la ventana entra en ella");
  // The report is read with "Ver informe"; its field keeps the text, off the screen.
  w(kCajaInforme, kIndiceInforme)->hide();
}

void frmZapata::AjustaTamanyo() {
  // The window's own controls were just built at this scale when the window is being built.
  if (listo_ || formulario_.GetEscala() != escalaBase_) formulario_.Escala(escalaBase_);
  // Menus are windows of their own: they take the face by hand.
  const QFont letra = font();
  menuBar()->setFont(letra);
  for (QMenu* menu : findChildren<QMenu*>()) menu->setFont(letra);
  if (comprobaciones_ != nullptr) comprobaciones_->Escala();
  if (avisos_ != nullptr) avisos_->Recoloca();
  // Every input stays in sight across; the results may scroll across when the screen is narrow.
  const int barra = entradas_->verticalScrollBar()->sizeHint().width();
  entradas_->setMinimumWidth(entradas_->widget()->sizeHint().width() + barra);
  anchoResultados_ = resultados_->widget()->sizeHint().width() + barra;
  resultados_->setMinimumWidth(anchoResultados_ / 2);
  if (!isMaximized() && !isFullScreen()) {
    // Room for both columns and views as large as the results are tall, within the screen.
    const int natural = resultados_->widget()->sizeHint().height();
    QSize deseado(entradas_->minimumWidth() + anchoResultados_ + natural,
                  natural + menuBar()->sizeHint().height() + 12 * fontMetrics().height());
    if (const QScreen* pantalla = screen())
      deseado = deseado.boundedTo(pantalla->availableGeometry().size());
    resize(deseado);
  }
  // The views take what the columns leave; the checks, a few rows.
  if (isVisible())
    Reparte();
  else
    vistas_->Coloca(vistas_->sizeHint());
  if (logica_->GetProbZap().GetHayZapata()) logica_->DibujaVistas();
}

void frmZapata::Reparte() {
  // The inputs at their width, the results at theirs while the views keep two fifths of the rest,
  // the views what is left; the checks, a few rows.
  const int ancho = columnas_->width() - 2 * columnas_->handleWidth();
  const int libre = ancho - entradas_->minimumWidth();
  const int vistas = std::max(libre * 2 / 5, vistas_->minimumSizeHint().width());
  const int resultados =
      std::min(anchoResultados_, std::max(resultados_->minimumWidth(), libre - vistas));
  columnas_->setSizes({entradas_->minimumWidth(), libre - resultados, resultados});
  const int alto = divisor_->height() - divisor_->handleWidth();
  const int filas = std::min(7 * (fontMetrics().height() + 6), alto / 3);
  divisor_->setSizes({alto - filas, filas});
}

void frmZapata::setVisible(bool visible) {
  ++aplazaVistas_;
  QMainWindow::setVisible(visible);
  if (visible && aplazaHastaMostrarse_) {
    aplazaHastaMostrarse_ = false;
    --aplazaVistas_;
  }
  --aplazaVistas_;
  DibujaAplazadas();
}

void frmZapata::DibujaAplazadas() {
  if (aplazaVistas_ > 0 || !vistasPendientes_) return;
  vistasPendientes_ = false;
  if (logica_->GetProbZap().GetHayZapata()) logica_->DibujaVistas();
}

void frmZapata::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!repartido_) Reparte();
  repartido_ = true;
}

void frmZapata::ResumeCargas() {
  const UnidadesCargas u = logica_->GetUnidades();
  if (unidades_ != nullptr) {
    const QSignalBlocker quieto(unidades_);
    unidades_->setCurrentIndex(unidades_->findData(QString::fromUtf8(NombreUnidades(u))));
  }
  // As the loads dialog shows them (its units and its signs).
  const CMatriz& m = logica_->GetMatHipNMV();
  const char* const nombres[] = {"N", "M", "V", "MT", "VT"};
  QStringList lineas;
  for (int n = 1; n <= 3; ++n) {
    QStringList partes;
    for (int k = 1; k <= std::min(5, m.Fin2()); ++k) {
      if (m(n, k) == 0.0f) continue;
      partes << QStringLiteral("%1 %2 %3")
                    .arg(QString::fromUtf8(nombres[k - 1]),
                         QString::fromStdString(
                             TextoEnPantalla(CLogicaCargas::Tecleado(m(n, k), k, u))),
                         QString::fromUtf8(UnidadCarga(k, u)));
    }
    lineas << QStringLiteral("Hipótesis %1: %2")
                  .arg(n)
                  .arg(partes.isEmpty() ? QStringLiteral("sin cargas") : partes.join(", "));
  }
  resumenCargas_->setText(lineas.join('\n'));
}

void frmZapata::MuestraComprobado() {
  const CProbZap& prob = logica_->GetProbZap();
  if (!prob.GetHayZapata()) return;
  const bool dos = prob.GetHayDosDirecciones();
  for (int i = 0; i < 3; ++i)
    for (const char* nombre : {"Label15", "Text19", "Label16", "Text20", "Text21"})
      formulario_.Control<QWidget>(nombre, i).setVisible(dos);
  const std::vector<CComprobacion>& lista = logica_->GetComprobaciones();
  const auto busca = [&lista](IdComprobacion id, int n) -> const CComprobacion* {
    for (const CComprobacion& c : lista)
      if (c.id == id && c.hipotesis == n) return &c;
    return nullptr;
  };
  // The overturning the checks judge, not the design's signed field (the report keeps that).
  const auto vuelco = [&](const char* caja, int n, IdComprobacion id) {
    const CComprobacion* c = busca(id, n);
    if (c == nullptr) return;
    std::string texto = "-";
    if (c->estado == EstadoComprobacion::NoAplica)
      texto = TextoEstado(c->estado);
    else if (c->valor)
      texto = QString::number(*c->valor, 'f', 2).toStdString();
    formulario_.LetTextoMostrado(PosicionControl(formulario_, caja, n - 1).value(), texto);
  };
  for (int n = 1; n <= 3; ++n) {
    vuelco("Text6", n, IdComprobacion::Vuelco);
    if (dos) vuelco("Text21", n, IdComprobacion::VuelcoX);
  }
  // The soil pressure of the hypothesis whose edge pressure is nearest its limit (or beyond).
  const CComprobacion* gobierna = nullptr;
  for (const CComprobacion& c : lista)
    if (c.id == IdComprobacion::TensionBorde && c.UtilizacionPropia() &&
        (gobierna == nullptr || *c.UtilizacionPropia() > *gobierna->UtilizacionPropia()))
      gobierna = &c;
  if (gobierna == nullptr) {
    presiones_->LetPresiones(std::nullopt,
                             QStringLiteral("Ninguna hipótesis en equilibrio: sin presiones"));
    return;
  }
  const int n = gobierna->hipotesis;
  const auto cifra = [&](const std::string& tag) {
    const std::vector<int> pos = PosicionesPorTag(formulario_, tag);
    return pos.empty() ? 0.0 : std::strtod(formulario_.GetValor(pos.front()).c_str(), nullptr);
  };
  const std::string sn = std::to_string(n);
  presiones_->LetPresiones(
      CDiagramaPresiones::CPresiones{n, cifra("s_1" + sn + "t"), cifra("s_2" + sn + "t"),
                                     cifra("xs_1" + sn + "t"), cifra("xs_2" + sn + "t")});
}

void frmZapata::ConectaEntradas() {
  logica_->Entrada().alMarcar = [this](int pos, bool rechazado) {
    MarcaRechazo(formulario_.Widget(pos), rechazado);
  };
  logica_->GetCargas().Entrada().alMarcar = [this](int pos, bool rechazado) {
    MarcaRechazo(Cargas().Formulario().Widget(pos), rechazado);
  };
  for (const CCampoNumerico& c : logica_->Entrada().Campos()) {
    auto& caja = formulario_.Control<QLineEdit>(c.nombre, c.indice);
    connect(&caja, &QLineEdit::textChanged, this, [this] { ResultadosVigentes(false); });
    // A typed change is one step of the history once the user leaves the field.
    connect(&caja, &QLineEdit::editingFinished, this, [this] { logica_->RegistraEntradas(); });
  }
}

void frmZapata::ActualizaHistorial() {
  const CHistorial& h = logica_->Historial();
  menus_.at("mnuDeshacer")->setEnabled(h.PuedeDeshacer());
  menus_.at("mnuRehacer")->setEnabled(h.PuedeRehacer());
  SetModificado(h.Modificado());
  if (resumenCargas_ != nullptr) ResumeCargas();  // "Deshacer" may give back other units
}

bool frmZapata::PuedeDescartarCambios() {
  logica_->RegistraEntradas();
  if (!modificado_) return true;
  switch (preguntaCambios()) {
    case RespuestaCambios::Descartar:
      return true;
    case RespuestaCambios::Cancelar:
      return false;
    case RespuestaCambios::Guardar:
      break;
  }
  QString fichero = proyecto_->GetActual();
  if (fichero.isEmpty()) fichero = proyecto_->pideGuardar(CMenuProyecto::Propuesta(fichero));
  if (fichero.isEmpty()) return false;
  if (!logica_->ValidaEntradas()) return false;
  return proyecto_->Guarda(fichero);
}

void frmZapata::closeEvent(QCloseEvent* evento) {
  if (PuedeDescartarCambios())
    evento->accept();
  else
    evento->ignore();
}

void frmZapata::ResultadosVigentes(bool vigentes) {
  if (vigentes == vigentes_) return;
  vigentes_ = vigentes;
  PintaResultados();
}

void frmZapata::PintaResultados() {
  const QColor color = vigentes_ ? QApplication::palette().color(QPalette::Text) : QColor(Qt::gray);
  for (int pos = 0; pos < formulario_.NumControles(); ++pos) {
    auto* caja = qobject_cast<QLineEdit*>(&formulario_.Widget(pos));
    if (caja == nullptr || !caja->isReadOnly() ||
        formulario_.GetNombreControl(pos) == kCajaLineaArmado)
      continue;
    QPalette paleta = caja->palette();
    paleta.setColor(QPalette::Text, color);
    caja->setPalette(paleta);
  }
  // The views, and what judges the footing they show: the verdict, the "no rígida" mark and the
  // checks' table grey out with them.
  std::vector<QWidget*> veladas;
  for (int i = 0; i < 3; ++i) veladas.push_back(&formulario_.Control<CCajaImagen>(kImagenVista, i));
  if (comprobaciones_ != nullptr) {
    veladas.push_back(&comprobaciones_->Veredicto());
    veladas.push_back(&comprobaciones_->Tabla());
  }
  if (avisos_ != nullptr) veladas.push_back(&avisos_->MarcaNoRigida());
  for (QWidget* w : veladas) {
    QGraphicsOpacityEffect* velo = nullptr;
    if (!vigentes_) {
      velo = new QGraphicsOpacityEffect;
      velo->setOpacity(0.35);
    }
    w->setGraphicsEffect(velo);  // takes ownership
  }
  // The soil pressure under the elevation is a result too.
  QGraphicsOpacityEffect* velo = nullptr;
  if (!vigentes_) {
    velo = new QGraphicsOpacityEffect;
    velo->setOpacity(0.35);
  }
  presiones_->setGraphicsEffect(velo);
}

void frmZapata::Estado(const std::string& texto) {
  statusBar()->showMessage(QString::fromStdString(texto), 20000);
}

QAction& frmZapata::Menu(const std::string& nombre) const { return *menus_.at(nombre); }

std::unique_ptr<ICuadro> frmZapata::CuadroVista(int numVista) {
  if (aplazaVistas_ > 0) {
    vistasPendientes_ = true;
    return nullptr;
  }
  auto cuadro = std::make_unique<CCuadroDibujo>();
  cuadro->IniciaAPelo(formulario_.Control<CCajaImagen>(kImagenVista, numVista));
  return cuadro;
}

std::string frmZapata::EligeArmado(std::shared_ptr<const Cdiametro> diametros, float area,
                                   float ancho, float alto, float recub, int planoArmado) {
  frmRedondos dialogo(this);
  static const char* const kCaras[] = {"cara inferior en x", "cara superior", "cara inferior en z"};
  const int cara = logica_->GetIndiEdit();
  if (cara >= 0 && cara < 3) dialogo.LetCara(kCaras[cara], cara != 1);
  return dialogo.Ini(1, std::move(diametros), area, ancho, alto, recub, planoArmado);
}

std::unique_ptr<IFormulario> frmZapata::CreaResul(bool dosDirecciones, bool flexible) {
  return CreaFrmResul(this, dosDirecciones, flexible);
}

bool frmZapata::MuestraDiam(IHojaDat& hojai, bool haydatos) {
  frmDiam dialogo(this);
  return dialogo.Ini(hojai, haydatos);
}

void frmZapata::MuestraRecuerda() {
  frmRecuerda dialogo(this);
  dialogo.exec();
}

void frmZapata::Imprime(const std::string& texto) {
  // Without a footing only the text report exists.
  if (!logica_->GetProbZap().GetHayZapata()) {
    ImprimeInforme(QString::fromStdString(texto), pideRutaPdf);
    return;
  }
  CInformePdf informe(formulario_, *logica_);
  const QString actual = proyecto_->GetActual();
  informe.LetProyecto(actual.isEmpty() ? QString() : QFileInfo(actual).fileName());
  const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
  if (!predeterminada.isNull()) {
    QPrinter impresora(predeterminada, QPrinter::HighResolution);
    if (!informe.Imprime(impresora))
      Mensaje(Icono::Error,
              "No se ha podido imprimir en " + predeterminada.printerName().toStdString());
    return;
  }
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (carpeta.isEmpty()) carpeta = QDir::homePath();
  const QString ruta = pideRutaPdf(QDir(carpeta).filePath(QStringLiteral("talvero-informe.pdf")));
  if (ruta.isEmpty()) return;
  const std::string donde =
      QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath()).toStdString();
  if (informe.Escribe(ruta))
    Mensaje(Icono::Info, "No hay impresora instalada. El informe se ha guardado en " + donde);
}

void frmZapata::Sale() {
  if (close()) terminaPrograma();
}

void frmZapata::VerContacto() {
  if (!logica_->GetProbZap().GetHayZapata()) {
    Mensaje(Icono::Aviso, "No se puede dibujar hasta que se cree una zapata");
    return;
  }
  CfrmContacto dialogo(logica_->GetProbZap(), this);
  dialogo.exec();
}

void frmZapata::VerInforme() {
  QDialog dialogo(this);
  dialogo.setWindowTitle(QStringLiteral("Informe"));
  auto* capa = new QVBoxLayout(&dialogo);
  auto* texto = new QPlainTextEdit(&dialogo);
  texto->setReadOnly(true);
  texto->setLineWrapMode(QPlainTextEdit::NoWrap);
  texto->setFont(LetraInforme());
  texto->setPlainText(QString::fromStdString(logica_->GetInforme()).remove(QLatin1Char('\r')));
  capa->addWidget(texto);
  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), &dialogo);
  connect(cerrar, &QPushButton::clicked, &dialogo, &QDialog::accept);
  capa->addWidget(cerrar, 0, Qt::AlignRight);
  dialogo.resize(640, 560);
  dialogo.exec();
}

}  // namespace talvero
