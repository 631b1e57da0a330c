// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CMenuProyecto.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

#include "loads/NumHipotesis.h"
#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"
#include "ui/CLogicaZapata.h"
#include "ui/CProyecto.h"
#include "ui/TablasVentanas.h"
#include "ui/qt/CInformePdf.h"
#include "ui/qt/frmZapata.h"

namespace talvero {

namespace {

const char kRecientes[] = "Proyectos/Recientes";

QString Absoluta(const QString& fichero) { return QFileInfo(fichero).absoluteFilePath(); }

}  // namespace

CMenuProyecto::CMenuProyecto(frmZapata& ventana) : QObject(&ventana), ventana_(ventana) {
  QMenu* archivo = ventana.Menu("mnuArchivo").menu();
  VERIFICA(archivo != nullptr, "el menú Archivo no es un menú");
  QAction* antes = &ventana.Menu("mnuVerInforme");
  const auto entrada = [&](const QString& texto, QKeySequence atajo, auto accion) {
    auto* a = new QAction(texto, archivo);
    a->setShortcut(atajo);
    archivo->insertAction(antes, a);
    connect(a, &QAction::triggered, this, accion);
    return a;
  };
  entrada(QStringLiteral("&Nuevo"), QKeySequence::New, [this] {
    if (puedeDescartar && !puedeDescartar()) return;
    Nuevo();
  });
  entrada(QStringLiteral("&Abrir..."), QKeySequence::Open, [this] {
    if (puedeDescartar && !puedeDescartar()) return;
    const QString f = pideAbrir(actual_);
    if (!f.isEmpty()) Abre(f);
  });
  entrada(QStringLiteral("&Guardar"), QKeySequence::Save, [this] {
    if (!ventana_.Logica().ValidaEntradas()) return;
    const QString f = actual_.isEmpty() ? pideGuardar(Propuesta(actual_)) : actual_;
    if (!f.isEmpty()) Guarda(f);
  });
  entrada(QStringLiteral("Guardar co&mo..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
          [this] {
            if (!ventana_.Logica().ValidaEntradas()) return;
            const QString f = pideGuardar(Propuesta(actual_));
            if (!f.isEmpty()) Guarda(f);
          });
  recientes_ = new QMenu(QStringLiteral("&Recientes"), archivo);
  archivo->insertMenu(antes, recientes_);
  entrada(QStringLiteral("E&xportar PDF..."), QKeySequence(), [this] {
    if (!ventana_.Logica().ValidaEntradas()) return;
    QString propuesta = actual_;
    if (propuesta.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) propuesta.chop(4);
    const QString f = pidePdf(propuesta.isEmpty() ? QString() : propuesta + ".pdf");
    if (!f.isEmpty()) ExportaPdf(f);
  });
  archivo->insertSeparator(antes);

  pideAbrir = [this](const QString& propuesta) {
    return QFileDialog::getOpenFileName(&ventana_, QStringLiteral("Abrir proyecto"), propuesta,
                                        QStringLiteral("Proyectos (*.xml)"));
  };
  pideGuardar = [this](const QString& propuesta) {
    return QFileDialog::getSaveFileName(
        &ventana_, QStringLiteral("Guardar proyecto"), propuesta,
        QStringLiteral("Proyectos de Talvero (*.talvero.xml);;Proyectos (*.xml)"));
  };
  pidePdf = [this](const QString& propuesta) {
    return QFileDialog::getSaveFileName(&ventana_, QStringLiteral("Exportar PDF"), propuesta,
                                        QStringLiteral("PDF (*.pdf)"));
  };
  RehaceRecientes();
}

QAction& CMenuProyecto::Accion(const QString& texto) const {
  for (QAction* a : ventana_.Menu("mnuArchivo").menu()->actions())
    if (QString(a->text()).remove(QLatin1Char('&')) == texto) return *a;
  INALCANZABLE("CMenuProyecto::Accion de una entrada inexistente");
}

bool CMenuProyecto::Abre(const QString& fichero) {
  const QString ruta = Absoluta(fichero);
  if (!CProyecto::Abre(ruta.toStdString(), ventana_.Formulario(), ventana_.Logica())) {
    if (!QFileInfo::exists(ruta) && Recientes().contains(ruta)) {  // gone: drop it from the list
      QStringList lista = Recientes();
      lista.removeAll(ruta);
      GuardaRecientes(lista);
    }
    return false;
  }
  LetActual(ruta);
  return true;
}

void CMenuProyecto::Nuevo() {
  // The design's texts in the project's fields, no loads, no bar lines; then the start cycle.
  IFormulario& frm = ventana_.Formulario();
  const CDefVentana& diseno = VentanaZapata();
  for (int pos = 0; pos < frm.NumControles(); ++pos)
    for (const char* tag : CProyecto::kTags)
      if (IgualesSinCaso(frm.GetTag(pos), tag))
        frm.LetValor(pos, diseno.controles[static_cast<std::size_t>(pos)].texto);
  // No loads: neither N, M, V nor those about x and along z, nor any load case by type.
  CMatriz& cargas = ventana_.Logica().GetMatHipNMV();
  for (int n = 1; n <= kHipotesisVentana; ++n)
    for (int k = 1; k <= cargas.Fin2(); ++k) cargas(n, k) = 0.0f;
  ventana_.Logica().LetAcciones(CAccionesTipo{});
  ventana_.Logica().LetUnidades(kUnidadesNuevo);
  ventana_.Logica().Inicia();
  actual_.clear();
  emit CambiaProyecto();
}

bool CMenuProyecto::Guarda(const QString& fichero) {
  const QString ruta =
      Absoluta(QString::fromStdString(CProyecto::ConExtension(fichero.toStdString())));
  if (!CProyecto::Guarda(ruta.toStdString(), ventana_.Logica())) return false;
  LetActual(ruta);
  return true;
}

bool CMenuProyecto::ExportaPdf(const QString& fichero, bool conExtension) {
  QString ruta = Absoluta(fichero);
  if (conExtension && !ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
    ruta += QStringLiteral(".pdf");
  // As saving: the report shows what the window shows, keeping the bar lines.
  if (!ventana_.Logica().CicloCalculo(nullptr, false)) {
    Mensaje(Icono::Error, "No se ha exportado el informe " + ruta.toStdString() +
                              ": los datos de la zapata tienen errores.");
    return false;
  }
  CInformePdf informe(ventana_.Formulario(), ventana_.Logica());
  informe.LetProyecto(actual_.isEmpty() ? QString() : QFileInfo(actual_).fileName());
  if (!informe.Escribe(ruta)) return false;
  Mensaje(Icono::Info, "Informe guardado en " + QDir::toNativeSeparators(ruta).toStdString());
  return true;
}

QStringList CMenuProyecto::Recientes() const {
  return QSettings().value(kRecientes).toStringList();
}

void CMenuProyecto::GuardaRecientes(const QStringList& lista) {
  QSettings().setValue(kRecientes, lista);
  RehaceRecientes();
}

void CMenuProyecto::LetActual(const QString& fichero) {
  actual_ = fichero;
  QStringList lista = Recientes();
  lista.removeAll(fichero);
  lista.prepend(fichero);
  while (lista.size() > kMaxRecientes) lista.removeLast();
  GuardaRecientes(lista);
  emit proyectoActual(fichero);
  emit CambiaProyecto();
}

void CMenuProyecto::RehaceRecientes() {
  recientes_->clear();
  const QStringList lista = Recientes();
  for (int i = 0; i < lista.size(); ++i) {
    const QString ruta = lista[i];
    QAction* a =
        recientes_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(ruta).fileName()));
    a->setToolTip(ruta);
    a->setData(ruta);
    connect(a, &QAction::triggered, this, [this, ruta] {
      if (!puedeDescartar || puedeDescartar()) Abre(ruta);
    });
  }
  recientes_->setEnabled(!lista.isEmpty());
}

QString CMenuProyecto::Propuesta(const QString& actual) {
  // The name the desktop opens with Talvero: "obra.xml" is proposed as "obra.talvero.xml".
  const QString extension = QStringLiteral(".talvero.xml");
  if (actual.isEmpty()) {
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty()) carpeta = QDir::homePath();
    return QDir(carpeta).filePath(QStringLiteral("zapata") + extension);
  }
  if (actual.endsWith(extension, Qt::CaseInsensitive)) return actual;
  QString base = actual;
  if (base.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) base.chop(4);
  return base + extension;
}

}  // namespace talvero
