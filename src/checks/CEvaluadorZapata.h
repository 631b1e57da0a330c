// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing search's judge: one candidate footing through the problem and the design checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CDimensionador.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"
#include "checks/Combinaciones.h"
#include "checks/CotasCandidato.h"
#include "footing/CProbZap.h"
#include "loads/NumHipotesis.h"
#include "sheets/Matriz.h"

namespace talvero {

// What a search keeps fixed, as the main window holds it: the typed texts of the pedestal (h_4
// height, a_1 x b_1 plan), the soil height h_2, the cover rec, the top bar line and the bottom
// one across z, the hypothesis matrix (kN, kN·m, as the cycle takes it) and the parameters of the
// design and of the soil.
struct CDatosDimension {
  std::string h_4 = "0.8", a_1 = "0.4", b_1 = "0.4", h_2 = "0.5", rec = "0.05";
  std::string redoSupe, redoInfeZ;
  CMatriz matHipNMV{1, kHipotesisVentana, 1, CProbZap::kColVT};
  CParametrosDiseno parametros;
  CParametrosTerreno terreno;
  // With some load case by type the candidates are judged on the code's combinations instead.
  CAccionesTipo acciones;
  // False: a flexible candidate, which the search would refuse, is only reported as such
  // (rigida false, falla "rigidez", no checks) without its bending design.
  bool evaluaFlexibles = true;
};

// Sets each candidate up as the cycle does (the same numbers the window's fields read as, problem,
// soil element and checks) but from the problem's data, writing no sheet, report or drawing; the
// bar lines are the chooser's, tried by weight.
class CEvaluadorZapata : public CEvaluadorConCotas {
 public:
  explicit CEvaluadorZapata(CDatosDimension datos);
  ~CEvaluadorZapata() override;
  CEvaluadorZapata(const CEvaluadorZapata&) = delete;
  CEvaluadorZapata& operator=(const CEvaluadorZapata&) = delete;

  CEvaluacionCandidato Evalua(float a, float b, float h) override;
  // A candidate that fails, without bars already, a check that no bars mend or that they only
  // make worse is refused on that one list, its bars left unchosen.
  CEvaluacionCandidato EvaluaSiCumple(float a, float b, float h) override;
  // The checks of the last candidate with the bars chosen for it, the verdict last (empty when
  // it could not be set up); after EvaluaSiCumple without their sentences.
  const std::vector<CComprobacion>& GetComprobaciones() const { return lista_; }
  const CDatosDimension& GetDatos() const { return datos_; }

  // The text a field gets for a grid length: the one the window shows and the cycle reads.
  static std::string TextoMedida(float metros);
  // kg of a bottom bar line of `numBarras` bars of `diametro` mm running along a between covers.
  static double PesoLinea(int numBarras, double diametro, double a, double recub);
  // kg of `area` cm2 of bars running along a between covers.
  static double PesoArea(double area, double a, double recub);
  // The check of highest utilisation among those that apply and the first that does not comply
  // (none when none), the verdict left out.
  static void Resume(const std::vector<CComprobacion>& lista,
                     std::optional<IdComprobacion>& gobierna, double& utilizacion,
                     std::optional<IdComprobacion>& falla);

 protected:
  const CCotasCandidato& Cotas() const override { return cotas_; }

 private:
  CEvaluacionCandidato EvaluaCandidato(float a, float b, float h, bool soloSiCumple);
  CEvaluacionCandidato EvaluaCombinaciones(bool soloSiCumple);
  // The number a field showing TextoMedida(metros) reads as, remembered by value: a search asks
  // for the same few grid lengths thousands of times.
  float ComoVentana(float metros);
  // DiametroLineaArmado of each index of `diametros`, found again only for other texts.
  const std::vector<std::optional<double>>& DiametrosLineas(const Cdiametro& diametros);

  CDatosDimension datos_;
  CCotasCandidato cotas_;
  // The fixed part of every candidate's problem; each candidate writes its a, b and h.
  CDatosZapata zapata_;
  CProbZap prob_;            // the last candidate's problem
  double alturaTierra_ = 0;  // soil over the base, m: dug out with it
  std::vector<CComprobacion> lista_;
  std::unordered_map<std::uint32_t, float> medidas_;  // ComoVentana by the bits of `metros`
  std::string refGenerLineas_;                        // the catalogue DiametrosLineas read: "fi"
  std::vector<std::string> refsLineas_;               // and its diameters' texts by index
  std::vector<std::optional<double>> diametrosLineas_;
};

}  // namespace talvero
