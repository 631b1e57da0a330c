// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CFormularioQt.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "ui/qt/CCajaImagen.h"
#include "ui/qt/Escala.h"
#include "ui/qt/Twips.h"

namespace talvero {

namespace {

// The border and caption of a window that the twips of its design include.
constexpr int kBordesAncho = 30;
constexpr int kBordesAlto = 390;
constexpr int kMargenInferior = 60;
constexpr int kAltoLinea = 240;

const QColor kGrisBloqueado(224, 224, 224);

// The text a result field was given, when the screen shows it otherwise.
constexpr const char* kValorEscrito = "valorEscrito";

// The text a multi-line box takes when it is next shown.
constexpr const char* kTextoAplazado = "textoAplazado";

// A multi-line box off the screen (the main window's report, always) takes its text when it is
// shown or read: laying out a long text that nobody sees cost each cycle half a millisecond.
void VuelcaAplazado(QPlainTextEdit& caja) {
  const QVariant texto = caja.property(kTextoAplazado);
  if (!texto.isValid()) return;
  caja.setProperty(kTextoAplazado, QVariant());
  caja.setPlainText(texto.toString());
}

class CTextoAlMostrarse : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show) VuelcaAplazado(static_cast<QPlainTextEdit&>(*objeto));
    return false;
  }
};

void PonFondo(QWidget& w, const QColor& color) {
  QPalette paleta = w.palette();
  paleta.setColor(QPalette::Base, color);
  w.setPalette(paleta);
}

}  // namespace

CFormularioQt::CFormularioQt(const CDefVentana& def, QWidget& ventana, QWidget& lienzo)
    : def_(def), ventana_(ventana), principal_(qobject_cast<QMainWindow*>(&ventana) != nullptr) {
  Construye(lienzo);
}

CFormularioQt::CFormularioQt(const CDefVentana& def, QWidget* padre)
    : propia_(std::make_unique<QDialog>(padre)), def_(def), ventana_(*propia_) {
  static_cast<QDialog&>(ventana_).setModal(true);
  Construye(ventana_);
}

CFormularioQt::~CFormularioQt() = default;

void CFormularioQt::Construye(QWidget& lienzo) {
  escala_ = FactorEscala(PorcentajeEscala());
  // The face first: each control is then built in it, instead of every one of them taking it
  // afresh (a line edit lays its text out again) when Coloca sets it.
  ventana_.setFont(Letra());
  std::map<std::string, QWidget*> marcos;
  for (const CDefControl& c : def_.controles) {
    QWidget* padre = &lienzo;
    if (!c.contenedor.empty()) {
      auto it = marcos.find(c.contenedor);
      VERIFICA(it != marcos.end(), "el marco de un control debe ir antes que él");
      padre = it->second;
    }
    QWidget* w = CreaWidget(c, *padre);
    if (c.tipo == TipoControl::Marco) marcos[c.nombre] = w;
    widgets_.push_back(w);
  }
  AplicaDiseno(true);
  Coloca();
  if (principal_) return;  // the main window sizes itself around its client area
  if (def_.bordeFijo) {
    ventana_.setFixedSize(TamanyoCliente());
    ventana_.setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    ventana_.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  } else {
    ventana_.resize(TamanyoCliente());
  }
}

int CFormularioQt::Pixeles(int twips) const {
  return static_cast<int>(std::lround(twips * escala_ / kTwipsPorPixel));
}

QSize CFormularioQt::TamanyoCliente() const {
  // Taller than its design when the controls reach below it (as in frmRedondos).
  int fondo = 0;
  for (const CDefControl& c : def_.controles)
    if (c.contenedor.empty()) fondo = std::max(fondo, c.arriba + c.alto + kMargenInferior);
  return {Pixeles(def_.ancho - kBordesAncho), Pixeles(std::max(def_.alto - kBordesAlto, fondo))};
}

void CFormularioQt::Escala(double factor) {
  VERIFICA(factor > 0.0, "escala no positiva");
  escala_ = factor;
  Coloca();
  if (principal_) return;
  if (def_.bordeFijo)
    ventana_.setFixedSize(TamanyoCliente());
  else
    ventana_.resize(TamanyoCliente().expandedTo(ventana_.size()));
}

QFont CFormularioQt::Letra() const {
  QFont letra = ventana_.font();
  letra.setPixelSize(std::max(1, static_cast<int>(std::lround(kPixelesLetraDiseno * escala_))));
  return letra;
}

void CFormularioQt::Coloca() {
  // The face and the twips of the design grow by the one factor.
  const QFont letra = Letra();
  ventana_.setFont(letra);
  for (int pos = 0; pos < NumControles(); ++pos) {
    const CDefControl& c = Def(pos);
    QWidget& w = Widget(pos);
    if (c.negrita || c.tamanyoLetra > 0.0f) {
      QFont propia = letra;
      propia.setBold(c.negrita);
      // A size in points over the design face's 96 pixels per inch.
      if (c.tamanyoLetra > 0.0f)
        propia.setPixelSize(static_cast<int>(std::lround(c.tamanyoLetra * 96.0 / 72.0 * escala_)));
      w.setFont(propia);
    }
    if (principal_ && c.contenedor.empty()) {
      // The main window lays its frames and loose controls out itself: they keep the design's
      // size as their own, and what a frame holds keeps its place in it.
      if (c.tipo == TipoControl::Marco)
        w.setFixedSize(Pixeles(c.ancho), Pixeles(c.alto));
      else if (c.tipo == TipoControl::CajaTexto && c.borde.value_or(true))
        w.setFixedWidth(Pixeles(c.ancho));
      else if (c.tipo == TipoControl::CajaTexto || c.tipo == TipoControl::Boton)
        w.setMinimumWidth(Pixeles(c.ancho));  // a borderless line of text may grow
    } else {
      w.setGeometry(Pixeles(c.izquierda), Pixeles(c.arriba), Pixeles(c.ancho), Pixeles(c.alto));
    }
    if (auto* etiqueta = qobject_cast<QLabel*>(&w)) {
      // A one-line caption too long in this face is widened rather than cut.
      if (!etiqueta->wordWrap() && etiqueta->sizeHint().width() > etiqueta->width())
        etiqueta->resize(etiqueta->sizeHint().width(), etiqueta->height());
    }
  }
}

QWidget* CFormularioQt::CreaWidget(const CDefControl& c, QWidget& padre) {
  QWidget* w = nullptr;
  switch (c.tipo) {
    case TipoControl::CajaTexto:
      if (c.multilinea) {
        auto* caja = new QPlainTextEdit(&padre);
        caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        caja->setLineWrapMode(QPlainTextEdit::NoWrap);
        caja->installEventFilter(new CTextoAlMostrarse(caja));
        w = caja;
      } else {
        w = new QLineEdit(&padre);
      }
      break;
    case TipoControl::Etiqueta: {
      auto* etiqueta = new QLabel(&padre);
      etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      w = etiqueta;
      break;
    }
    case TipoControl::Marco:
      w = new QGroupBox(&padre);
      break;
    case TipoControl::Boton: {
      auto* boton = new QPushButton(&padre);
      boton->setAutoDefault(false);
      w = boton;
      break;
    }
    case TipoControl::BotonOpcion:
      w = new QRadioButton(&padre);
      break;
    case TipoControl::Casilla:
      w = new QCheckBox(&padre);
      break;
    case TipoControl::Imagen:
      w = new CCajaImagen(&padre);
      break;
    case TipoControl::BarraHorizontal:
      w = new QScrollBar(Qt::Horizontal, &padre);
      break;
    case TipoControl::Rejilla: {
      auto* rejilla = new QTableWidget(&padre);
      rejilla->horizontalHeader()->hide();
      rejilla->verticalHeader()->hide();
      rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
      rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
      rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
      w = rejilla;
      break;
    }
  }
  const QString nombre = QString::fromStdString(c.nombre);
  w->setObjectName(c.indice ? nombre + "(" + QString::number(*c.indice) + ")" : nombre);
  if (c.indice) w->setProperty("indice", *c.indice);
  if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
    // A label of two lines or more wraps.
    etiqueta->setWordWrap(c.alto >= 2 * kAltoLinea);
    etiqueta->setText(QString::fromStdString(c.texto));
    if (c.centrado) etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (c.borde.value_or(false)) etiqueta->setFrameStyle(QFrame::Box | QFrame::Plain);
  }
  if (auto* boton = qobject_cast<QPushButton*>(w); boton && c.porDefecto) boton->setDefault(true);
  if (auto* caja = qobject_cast<QLineEdit*>(w)) {
    caja->setReadOnly(c.bloqueado);
    // A result is selectable with the mouse but not a stop of Tab.
    if (c.bloqueado) caja->setFocusPolicy(Qt::ClickFocus);
    caja->setFrame(c.borde.value_or(true));
    caja->setTextMargins(-1, 0, -1, 0);
    if (c.centrado) caja->setAlignment(Qt::AlignHCenter);
    PonFondo(*caja, c.bloqueado ? kGrisBloqueado : QColor(Qt::white));
  }
  if (auto* caja = qobject_cast<QPlainTextEdit*>(w)) {
    caja->setReadOnly(c.bloqueado);
    if (c.bloqueado) caja->setFocusPolicy(Qt::ClickFocus);
    PonFondo(*caja, c.bloqueado ? kGrisBloqueado : QColor(Qt::white));
  }
  if (auto* barra = qobject_cast<QScrollBar*>(w)) barra->setRange(c.minimo, c.maximo);
  return w;
}

void CFormularioQt::AplicaDiseno(bool recienCreados) {
  for (int pos = 0; pos < NumControles(); ++pos) {
    const CDefControl& c = Def(pos);
    QWidget& w = Widget(pos);
    w.setProperty("tag", QString::fromStdString(c.tag));
    w.setEnabled(c.habilitado);
    // Showing a child of a window not yet shown polishes it and sizes it, which showing the
    // window does anyway.
    if (!recienCreados || !c.visible) w.setVisible(c.visible);
    w.setToolTip(QString());
    if (auto* opcion = qobject_cast<QRadioButton*>(&w)) {
      opcion->setText(QString::fromStdString(c.texto));
      opcion->setChecked(c.seleccionado);
    } else if (auto* casilla = qobject_cast<QCheckBox*>(&w)) {
      casilla->setText(QString::fromStdString(c.texto));
      casilla->setChecked(c.seleccionado);
    } else if (auto* rejilla = qobject_cast<QTableWidget*>(&w)) {
      rejilla->clear();
      rejilla->setRowCount(0);
      rejilla->setColumnCount(0);
    } else if (auto* imagen = qobject_cast<CCajaImagen*>(&w)) {
      imagen->Limpia();
    } else {
      LetValor(pos, c.texto);
    }
  }
  ventana_.setWindowTitle(QString::fromStdString(def_.titulo));
}

std::string CFormularioQt::GetTitulo() const { return ventana_.windowTitle().toStdString(); }

void CFormularioQt::LetTitulo(const std::string& titulo) {
  ventana_.setWindowTitle(QString::fromStdString(titulo));
}

const CDefControl& CFormularioQt::Def(int pos) const {
  VERIFICA(pos >= 0 && pos < NumControles(), "control fuera de la ventana");
  return def_.controles[static_cast<std::size_t>(pos)];
}

QWidget& CFormularioQt::Widget(int pos) const {
  VERIFICA(pos >= 0 && pos < NumControles(), "control fuera de la ventana");
  return *widgets_[static_cast<std::size_t>(pos)];
}

int CFormularioQt::Posicion(std::string_view nombre, std::optional<int> indice) const {
  const std::optional<int> pos = PosicionControl(*this, nombre, indice);
  VERIFICA(pos.has_value(), "la ventana no tiene ese control");
  return *pos;
}

std::string CFormularioQt::GetNombreControl(int pos) const { return Def(pos).nombre; }

std::string CFormularioQt::GetTag(int pos) const {
  return Widget(pos).property("tag").toString().toStdString();
}

void CFormularioQt::LetTag(int pos, const std::string& tag) {
  Widget(pos).setProperty("tag", QString::fromStdString(tag));
  CambianTags();
}

std::optional<int> CFormularioQt::GetIndice(int pos) const {
  const QVariant indice = Widget(pos).property("indice");
  if (!indice.isValid()) return std::nullopt;
  return indice.toInt();
}

bool CFormularioQt::GetHabilitado(int pos) const { return Widget(pos).isEnabled(); }

void CFormularioQt::LetHabilitado(int pos, bool habilitado) { Widget(pos).setEnabled(habilitado); }

std::string CFormularioQt::GetValor(int pos) const {
  QWidget& w = Widget(pos);
  if (auto* caja = qobject_cast<QLineEdit*>(&w)) {
    // A result shows its figure as a reader expects it; the sheet reads what was written.
    const QVariant escrito = caja->property(kValorEscrito);
    if (caja->isReadOnly() && escrito.isValid()) return escrito.toString().toStdString();
    return caja->text().toStdString();
  }
  if (auto* caja = qobject_cast<QPlainTextEdit*>(&w)) {
    VuelcaAplazado(*caja);  // read as the box holds it (its lines, its spaces)
    return caja->toPlainText().toStdString();
  }
  if (auto* etiqueta = qobject_cast<QLabel*>(&w)) return etiqueta->text().toStdString();
  if (auto* marco = qobject_cast<QGroupBox*>(&w)) return marco->title().toStdString();
  if (auto* boton = qobject_cast<QAbstractButton*>(&w)) {
    if (boton->isCheckable()) return boton->isChecked() ? "True" : "False";
    return boton->text().toStdString();
  }
  if (auto* barra = qobject_cast<QScrollBar*>(&w)) return std::to_string(barra->value());
  if (auto* rejilla = qobject_cast<QTableWidget*>(&w)) {
    const QTableWidgetItem* celda = rejilla->item(rejilla->currentRow(), rejilla->currentColumn());
    return celda ? celda->text().toStdString() : std::string();
  }
  return {};
}

void CFormularioQt::LetValor(int pos, const std::string& valor) {
  QWidget& w = Widget(pos);
  const QString texto = QString::fromStdString(valor);
  if (auto* caja = qobject_cast<QLineEdit*>(&w)) {
    if (caja->isReadOnly()) {
      caja->setProperty(kValorEscrito, texto);
      caja->setText(QString::fromStdString(TextoEnPantalla(valor)));
    } else {
      caja->setText(texto);
    }
    caja->setCursorPosition(0);
  } else if (auto* caja = qobject_cast<QPlainTextEdit*>(&w)) {
    if (caja->isVisible()) {
      caja->setProperty(kTextoAplazado, QVariant());
      caja->setPlainText(texto);
    } else {
      caja->setProperty(kTextoAplazado, texto);  // see VuelcaAplazado
    }
  } else if (auto* etiqueta = qobject_cast<QLabel*>(&w)) {
    etiqueta->setText(texto);
  } else if (auto* marco = qobject_cast<QGroupBox*>(&w)) {
    marco->setTitle(texto);
  } else if (auto* boton = qobject_cast<QAbstractButton*>(&w)) {
    if (boton->isCheckable())
      boton->setChecked(EsValorVerdadero(valor));
    else
      boton->setText(texto);
  } else if (auto* barra = qobject_cast<QScrollBar*>(&w)) {
    barra->setValue(texto.toInt());
  } else if (auto* rejilla = qobject_cast<QTableWidget*>(&w)) {
    if (QTableWidgetItem* celda = rejilla->item(rejilla->currentRow(), rejilla->currentColumn()))
      celda->setText(texto);
  }
}

void CFormularioQt::LetTextoMostrado(int pos, const std::string& texto) {
  auto* caja = qobject_cast<QLineEdit*>(&Widget(pos));
  VERIFICA(caja != nullptr && caja->isReadOnly(), "solo un resultado muestra otro texto");
  caja->setText(QString::fromStdString(texto));
  caja->setCursorPosition(0);
}

std::string TextoEnPantalla(const std::string& valor) {
  // ".05" and "-.5" as "0.05" and "-0.5"; any other text as it is.
  const std::size_t punto = !valor.empty() && valor[0] == '-' ? 1 : 0;
  if (valor.size() > punto + 1 && valor[punto] == '.' &&
      std::isdigit(static_cast<unsigned char>(valor[punto + 1])))
    return valor.substr(0, punto) + "0" + valor.substr(punto);
  return valor;
}

std::string CFormularioQt::GetToolTip(int pos) const { return Widget(pos).toolTip().toStdString(); }

void CFormularioQt::LetToolTip(int pos, const std::string& texto) {
  Widget(pos).setToolTip(QString::fromStdString(texto));
}

void CFormularioQt::MuestraModal() {
  auto* dialogo = qobject_cast<QDialog*>(&ventana_);
  VERIFICA(dialogo != nullptr, "solo un diálogo se muestra modal");
  dialogo->exec();
}

void CFormularioQt::Oculta() { ventana_.hide(); }

void CFormularioQt::Descarga() {
  ventana_.hide();
  AplicaDiseno();
  CambianTags();
}

}  // namespace talvero
