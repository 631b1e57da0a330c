// SPDX-License-Identifier: GPL-3.0-or-later
// The project entries of the "Archivo" menu: open, save, recently used files and PDF export.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

namespace talvero {

class frmZapata;

// Adds its entries before "Imprimir"; the recent files are the one setting the program writes
// (section "Proyectos", key "Recientes").
class CMenuProyecto : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRecientes = 6;

  explicit CMenuProyecto(frmZapata& ventana);

  // File choosers (a file dialog by default); an empty answer cancels. `propuesta` is the
  // suggested file.
  std::function<QString(const QString&propuesta)> pideAbrir, pideGuardar, pidePdf;
  // The file "Guardar" and "Guardar como" propose for the project now open (none: a new one).
  static QString Propuesta(const QString& actual);
  // Asked before "Abrir..." or a recent file replaces the window's inputs; false cancels.
  std::function<bool()> puedeDescartar;

  // Each reports its failure with a message and returns false.
  bool Abre(const QString& fichero);
  bool Guarda(const QString& fichero);  // adds ".xml" when missing
  // `conExtension`: ".pdf" is added to a name without it (the dialog's names); false writes the
  // name as given (talvero --pdf).
  bool ExportaPdf(const QString& fichero, bool conExtension = true);
  // "Nuevo": the design's footing without loads, in kN, no current project.
  void Nuevo();

  // The project opened or saved last (empty: none).
  const QString& GetActual() const { return actual_; }
  QStringList Recientes() const;
  QMenu& MenuRecientes() const { return *recientes_; }
  // An entry by its caption without mnemonic marks ("Abrir...").
  QAction& Accion(const QString& texto) const;

 signals:
  // A project was opened or saved: the window's inputs are those of `fichero`.
  void proyectoActual(const QString& fichero);
  // A project was opened, saved or started anew: what the window holds is now on disk.
  void CambiaProyecto();

 private:
  void RehaceRecientes();
  // Stores `lista` as the recent files and rebuilds their menu.
  void GuardaRecientes(const QStringList& lista);
  void LetActual(const QString& fichero);

  frmZapata& ventana_;
  QMenu* recientes_;
  QString actual_;
};

}  // namespace talvero
