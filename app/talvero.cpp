// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the main window; `--captura FICHERO.png` renders it after the start cycle,
// `--captura-3d FICHERO.png` the 3D viewer with the footing sent to it; the hidden developer option
// `--gestcargas` opens the load-case manager's window alone. A file argument is opened as
// "Abrir..." opens it.
#include <QApplication>
#include <QCommandLineParser>
#include <QThreadPool>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "checks/CObra.h"
#include "footing/CProbZap.h"
#include "loads/CGestCargas.h"
#include "sheets/CHojaText.h"
#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "ui/CCuadroObra.h"
#include "ui/CLogicaZapata.h"
#include "ui/CTablaPilares.h"
#include "ui/qt/CInformeObra.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/CReceptorCajas.h"
#include "ui/qt/CapturaPng.h"
#include "ui/qt/CfrmGestCargas.h"
#include "ui/qt/Traduccion.h"
#include "ui/qt/frmZapata.h"

#include "Version.h"

namespace {

constexpr const char* kAyuda =
    "Uso: talvero [opciones] [FICHERO]\n"
    "Cálculo de zapatas aisladas de hormigón armado bajo una pilastra centrada: rígidas, por\n"
    "bielas y tirantes, y flexibles, por flexión, cortante y punzonamiento.\n"
    "\n"
    "Opciones:\n"
    "  -h, --help                  Muestra esta ayuda y termina.\n"
    "  --help-all                  Muestra esta ayuda con las opciones de Qt y termina.\n"
    "  -v, --version               Muestra la versión y termina.\n"
    "  --captura <FICHERO.png>     Guarda la ventana principal en FICHERO.png y termina.\n"
    "  --captura-3d <FICHERO.png>  Envía la zapata al visor 3D (\"AutoCad\"), guarda el visor en\n"
    "                              FICHERO.png y termina.\n"
    "  --datos <FICHERO.xml>       Abre el proyecto FICHERO.xml al empezar.\n"
    "  --pdf <FICHERO>             Exporta el informe en PDF a FICHERO (el nombre tal cual) y\n"
    "                              termina.\n"
    "  --obra <PILARES.csv>        Con --pdf-obra, proyecta las zapatas de la tabla de pilares\n"
    "                              (los datos comunes del proyecto de --datos o los de por "
    "defecto).\n"
    "  --pdf-obra <FICHERO.pdf>    Con --obra, escribe el cuadro de zapatas en PDF y termina.\n"
    "  --tipos <K>                 Con --obra, como mucho K tipos de zapata.\n"
    "\n"
    "Argumentos:\n"
    "  FICHERO                     Proyecto (.xml) que se abre al empezar, como con "
    "\"Abrir...\".\n";

constexpr const char* kAyudaQt =
    "\n"
    "Opciones de Qt:\n"
    "  -platform <NOMBRE>          La plataforma de ventanas (offscreen: sin pantalla).\n"
    "  -display <PANTALLA>         La pantalla X11 en que se abre la ventana.\n"
    "  -style <ESTILO>             El estilo de los controles (Fusion, Windows).\n";

// Exit statuses shared with talvero-calc.
constexpr int kErrorUso = 2;
constexpr int kErrorEscritura = 3;

bool Escribe(const std::string& texto) {
  return std::fwrite(texto.data(), 1, texto.size(), stdout) == texto.size() &&
         std::fflush(stdout) == 0;
}

// --help and --version, answered before any display is looked for. None when neither is asked.
std::optional<int> AyudaOVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The value of an option that takes one is no option.
    if (arg == "--captura" || arg == "--captura-3d" || arg == "--datos" || arg == "--pdf" ||
        arg == "--obra" || arg == "--pdf-obra" || arg == "--tipos" || arg == "-platform" ||
        arg == "-display" || arg == "-style") {
      ++i;
      continue;
    }
    std::string texto;
    if (arg == "--help" || arg == "-h" || arg == "-?")
      texto = kAyuda;
    else if (arg == "--help-all")
      texto = std::string(kAyuda) + kAyudaQt;
    else if (arg == "--version" || arg == "-v")
      texto = std::string("Talvero ") + talvero::kVersion + "\n";
    else
      continue;
    return Escribe(texto) ? 0 : kErrorEscritura;
  }
  return std::nullopt;
}

// The capture is written and checked, and nothing else is pending (settings are written as they
// change, messages go out unbuffered): the process leaves without taking the window, its
// widgets and the application down one by one, which nobody sees (3–4 ms). Builds that report
// at exit (leaks, coverage counters) leave the ordinary way.
int SalidaTrasCaptura() {
#if defined(__SANITIZE_ADDRESS__) || defined(TALVERO_COBERTURA)
  return 0;
#else
  std::fflush(nullptr);
  std::_Exit(0);
#endif
}

}  // namespace
namespace talvero {

// talvero --obra PILARES.csv --pdf-obra F.pdf: the building's PDF without a window. Exit status
// as talvero-calc --obra: 1 a column without a complying footing, 2 a usage error, 3 the PDF not
// written, 4 the table or the project unreadable.
int PdfObra(const QString& tabla, const QString& pdf, const QString& tipos, const QString& datos) {
  if (tabla.isEmpty() || pdf.isEmpty()) {
    std::fputs("error: --obra y --pdf-obra van juntos\n", stderr);
    return 2;
  }
  COpcionesObra o;
  if (!tipos.isEmpty()) {
    bool bien = false;
    o.maxTipos = tipos.toInt(&bien);
    if (!bien || o.maxTipos < 1 || o.maxTipos > 1000) {
      std::fputs("error: --tipos necesita un número entero de tipos entre 1 y 1000\n", stderr);
      return 2;
    }
  }
  std::vector<CPilarObra> pilares;
  if (!CTablaPilares::Abre(tabla.toStdString(), pilares)) return 4;
  CDatosDimension comun;
  int codigo = 0;
  const std::optional<std::string> proyecto =
      datos.isEmpty() ? std::nullopt : std::optional<std::string>(datos.toStdString());
  if (!CCuadroObra::DatosComunes(proyecto, {}, {}, {}, {}, comun, codigo)) return codigo;
  const CResultadoObra r = CObra::Disena(comun, pilares, o);
  if (!r.hecho) {
    Mensaje(Icono::Error, r.motivo + ".");
    return 1;
  }
  return CInformeObra(comun, pilares, r, o.precios).Escribe(pdf) ? 0 : 3;
}

}  // namespace talvero

int main(int argc, char** argv) {
  // Beyond the file size limit a write must fail with its error, not end the program unreported.
  std::signal(SIGXFSZ, SIG_IGN);
  if (const std::optional<int> estado = AyudaOVersion(argc, argv)) return *estado;
  QApplication aplicacion(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Talvero"));
  QCoreApplication::setApplicationName(QStringLiteral("Talvero"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(talvero::kVersion));
  talvero::InstalaTraduccionQt();

  QCommandLineParser opciones;
  opciones.addPositionalArgument(
      QStringLiteral("FICHERO"),
      QStringLiteral("Proyecto (.xml) que se abre al empezar, como con \"Abrir...\"."),
      QStringLiteral("[FICHERO]"));
  const QCommandLineOption captura(
      QStringLiteral("captura"),
      QStringLiteral("Guarda la ventana principal en FICHERO.png y termina."),
      QStringLiteral("FICHERO.png"));
  opciones.addOption(captura);
  const QCommandLineOption capturaCad(
      QStringLiteral("captura-3d"),
      QStringLiteral(
          "Envía la zapata al visor 3D (\"AutoCad\"), guarda el visor en FICHERO.png y termina."),
      QStringLiteral("FICHERO.png"));
  opciones.addOption(capturaCad);
  const QCommandLineOption datos(QStringLiteral("datos"),
                                 QStringLiteral("Abre el proyecto FICHERO.xml al empezar."),
                                 QStringLiteral("FICHERO.xml"));
  opciones.addOption(datos);
  const QCommandLineOption pdf(QStringLiteral("pdf"),
                               QStringLiteral("Exporta el informe en PDF a FICHERO y termina."),
                               QStringLiteral("FICHERO"));
  opciones.addOption(pdf);
  const QCommandLineOption obra(
      QStringLiteral("obra"),
      QStringLiteral("Con --pdf-obra, proyecta las zapatas de la tabla de pilares PILARES.csv "
                     "(los datos comunes del proyecto de --datos o los de por defecto)."),
      QStringLiteral("PILARES.csv"));
  opciones.addOption(obra);
  const QCommandLineOption pdfObra(
      QStringLiteral("pdf-obra"),
      QStringLiteral("Con --obra, escribe el cuadro de zapatas en PDF a FICHERO.pdf y termina."),
      QStringLiteral("FICHERO.pdf"));
  opciones.addOption(pdfObra);
  const QCommandLineOption tipos(QStringLiteral("tipos"),
                                 QStringLiteral("Con --obra, como mucho K tipos de zapata."),
                                 QStringLiteral("K"));
  opciones.addOption(tipos);
  QCommandLineOption gestCargas(QStringLiteral("gestcargas"),
                                QStringLiteral("Abre la ventana de acciones sobre cimentación."));
  gestCargas.setFlags(QCommandLineOption::HiddenFromHelp);
  opciones.addOption(gestCargas);
  if (!opciones.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "talvero: %s\n%s", qPrintable(opciones.errorText()), kAyuda);
    return kErrorUso;
  }

  if (opciones.isSet(obra) || opciones.isSet(pdfObra) || opciones.isSet(tipos))
    return talvero::PdfObra(opciones.value(obra), opciones.value(pdfObra),
                            opciones.isSet(tipos) ? opciones.value(tipos) : QString(),
                            opciones.isSet(datos) ? opciones.value(datos) : QString());

  talvero::CReceptorCajas cajas;
  const bool capturando =
      opciones.isSet(captura) || opciones.isSet(capturaCad) || opciones.isSet(pdf);
  // Without a user to answer boxes, messages keep the sink's default: lines on standard error.
  if (!capturando) talvero::InstalaReceptor(&cajas);
  // Qt's raster painter splits each long line or fill of a painting among the threads of the
  // global pool. A window painted once, for its picture, gains nothing from starting and waking
  // them (about 200 hand-overs, 2–4 ms, more on a loaded machine): one thread, the same pixels.
  if (opciones.isSet(captura) || opciones.isSet(capturaCad))
    QThreadPool::globalInstance()->setMaxThreadCount(1);

  if (opciones.isSet(gestCargas)) {
    // No window of the program opens it: the default manager, its data and results on output.
    talvero::CGestCargas gestor;
    gestor.IniPorDefecto();
    talvero::CfrmGestCargas dialogo;
    if (!dialogo.Ini(gestor)) return 0;
    talvero::CHojaText informe;
    informe.IniEscritura("");
    gestor.OutDatHoja(informe);
    gestor.OutResHoja(informe);
    const std::string texto = informe.GetTexto(true);
    if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() ||
        std::fflush(stdout) != 0) {
      std::fputs("error: no se puede escribir la salida estándar\n", stderr);
      return 3;
    }
    return 0;
  }

  const QStringList ficheros = opciones.positionalArguments();
  if (ficheros.size() > 1 || (ficheros.size() == 1 && opciones.isSet(datos))) {
    std::fputs("error: solo se abre un proyecto\n", stderr);
    return 1;
  }
  const QString proyecto = opciones.isSet(datos) ? opciones.value(datos) : ficheros.value(0);

  // The PDF goes to the name given, never to a name made up from it, nor to a folder or a device.
  const std::string salidaPdf = opciones.value(pdf).toStdString();
  if (opciones.isSet(pdf) && salidaPdf.empty()) {
    std::fprintf(stderr, "talvero: falta el fichero de --pdf\n%s", kAyuda);
    return kErrorUso;
  }
  if (opciones.isSet(pdf)) {
    std::string razon;
    if (salidaPdf.back() == '/') razon = talvero::RazonDeError(EISDIR);
    if (!razon.empty() || !talvero::SePuedeEscribir(salidaPdf, razon)) {
      std::fprintf(stderr, "error: no se puede escribir %s: %s\n", salidaPdf.c_str(),
                   razon.c_str());
      return kErrorEscritura;
    }
  }

  // Unless it only exports the PDF, the window is shown at once: its views are drawn then.
  talvero::frmZapata ventana(nullptr, opciones.isSet(pdf)
                                          ? talvero::frmZapata::DibujoVistas::AlConstruirse
                                          : talvero::frmZapata::DibujoVistas::AlMostrarse);
  if (capturando && !proyecto.isEmpty() && !ventana.Proyecto().Abre(proyecto)) return 1;
  if (opciones.isSet(pdf)) {
    if (ventana.Proyecto().ExportaPdf(opciones.value(pdf), false)) return 0;
    // Its message has said why: the footing could not be set up, or the write failed.
    return ventana.Logica().GetProbZap().GetHayZapata() ? kErrorEscritura : 1;
  }
  ventana.show();
  if (capturando) {
    QWidget* origen = &ventana;
    QString fichero = opciones.value(captura);
    if (opciones.isSet(capturaCad)) {
      ventana.Menu("mnuAutoCad").trigger();
      if (ventana.ConectorCad().Visor() == nullptr) return 1;
      origen = ventana.ConectorCad().Visor();
      fichero = opciones.value(capturaCad);
    }
    // Encoded in memory, then written as every other file: checked, and never half a picture.
    std::string png;
    std::string razon = "no se ha podido generar la imagen";
    const bool capturada =
        origen == &ventana ? talvero::CapturaPng(ventana, png) : talvero::GrabPng(*origen, png);
    if (!capturada || !talvero::EscribeFichero(fichero.toStdString(), png, razon)) {
      std::fprintf(stderr, "error: no se puede escribir %s: %s\n", qPrintable(fichero),
                   razon.c_str());
      return kErrorEscritura;
    }
    return SalidaTrasCaptura();
  }
  // Once the window is up, so that a failure's box stands over it as with "Abrir...".
  if (!proyecto.isEmpty())
    QTimer::singleShot(0, &ventana, [&ventana, proyecto] { ventana.Proyecto().Abre(proyecto); });
  return QApplication::exec();
}
