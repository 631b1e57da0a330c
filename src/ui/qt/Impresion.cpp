#include "ui/qt/Impresion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

#include "sheets/Mensajes.h"

namespace talvero {

namespace {

bool Imprime(const QString& texto, QPrinter& impresora) {
  QTextDocument documento;
  QFont letra = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  letra.setPointSize(9);
  documento.setDefaultFont(letra);
  documento.setPlainText(QString(texto).remove(QLatin1Char('\r')));
  documento.print(&impresora);
  return impresora.printerState() != QPrinter::Error;
}

// Writes `texto` as one document in a monospace font to the PDF file `ruta`; false on failure.
bool ImprimeEnPdf(const QString& texto, const QString& ruta) {
  // An old file left in place would pass for a successful print.
  if (QFileInfo::exists(ruta) && !QFile::remove(ruta)) return false;
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  impresora.setDocName(QStringLiteral("Talvero"));
  return Imprime(texto, impresora) && QFileInfo(ruta).size() > 0;
}

}  // namespace

void ImprimeInforme(const QString& texto, const std::function<QString(const QString&)>& pideRuta) {
  const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
  if (!predeterminada.isNull()) {
    QPrinter impresora(predeterminada, QPrinter::HighResolution);
    impresora.setDocName(QStringLiteral("Talvero"));
    if (!Imprime(texto, impresora))
      Mensaje(Icono::Error, "No se ha podido imprimir en " + predeterminada.printerName().toStdString());
    return;
  }
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (carpeta.isEmpty()) carpeta = QDir::homePath();
  const QString ruta = pideRuta(QDir(carpeta).filePath(QStringLiteral("talvero-informe.pdf")));
  if (ruta.isEmpty()) return;
  const std::string donde = QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath()).toStdString();
  if (ImprimeEnPdf(texto, ruta))
    Mensaje(Icono::Info, "No hay impresora instalada. El informe se ha guardado en " + donde);
  else
    Mensaje(Icono::Error, "No se ha podido guardar el informe en " + donde);
}

}  // namespace talvero
