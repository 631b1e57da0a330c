// SPDX-License-Identifier: GPL-3.0-or-later
// The bar-layout dialog: a required area becomes a bar line picked from the possible arrangements.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/CEntradaNumerica.h"
#include "ui/qt/CDialogoQt.h"

namespace talvero {

class Cdiametro;
class CRejilla;
class CSeccEstruc;

// Kind 0 a column (bars around a polygon), kind 1 a beam face (a centred row of bars).
class frmRedondos : public CDialogoQt {
  Q_OBJECT

 public:
  explicit frmRedondos(QWidget* padre = nullptr);
  ~frmRedondos() override;

  // Opens the dialog; modal (and returns the accepted bar line or "") when `area` is given,
  // otherwise shown without waiting, returning "".
  std::string Ini(std::int32_t tipo, std::shared_ptr<const Cdiametro> diametros = nullptr,
                  std::optional<float> area = std::nullopt,
                  std::optional<float> ancho = std::nullopt,
                  std::optional<float> alto = std::nullopt,
                  std::optional<float> recub = std::nullopt,
                  std::optional<std::int32_t> planoArmado = std::nullopt);

  // The footing's face the bars are for ("cara inferior en x"): the title names it. A bottom face
  // (`inferior`) offers only bars of a footing's diameter, as its checks ask of them.
  void LetCara(const std::string& cara, bool inferior) {
    cara_ = cara;
    inferior_ = inferior;
  }

  std::int32_t GetNumLados() const;
  std::int32_t GetMultiplo() const;

  // The grid's selected row (0, the heading, when none) and the recalculation for a row.
  int FilaSeleccionada() const;
  void Recalcula(int fila);

 private:
  void CambiaMultiplo();
  void CambiaNorma(int indice);
  void CambiaAncho();
  // "Aceptar", Enter or a double click on a row: the chosen line is the answer.
  void Acepta();
  bool CreaSeccion(CSeccEstruc& seccion) const;
  void PasaRejilla(const CRejilla& rejilla);
  float LeeCaja(const char* nombre) const;

  std::int32_t tipo_ = 1;
  std::shared_ptr<const Cdiametro> diametros_;
  std::int32_t planoArmado_ = 0;
  bool aceptado_ = false;
  std::string textoAceptado_;
  std::string cara_;
  bool inferior_ = false;
  CEntradaNumerica entrada_;
};

}  // namespace talvero
