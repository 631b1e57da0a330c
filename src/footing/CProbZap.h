// SPDX-License-Identifier: GPL-3.0-or-later
// The footing problem: one calculation's footing, materials, catalogue, factors and load
// hypotheses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "footing/CDatosZapata.h"
#include "loads/CCargaPunt.h"
#include "loads/CPresionBiaxial.h"
#include "sheets/Matriz.h"

namespace talvero {

class CElem2D;
class CZapata;
class Cdiametro;
class Cmateria;
class ICadConector;
class ICuadro;
class IHojaDat;

// The way a bottom tie runs: along x (the length a) or along z (the width b).
enum class Direccion { X, Z };

// One half of the base in a strut-and-tie model (x < 0 or x > 0 for ties along x, z < 0 or z > 0
// along z): the net factored soil reaction R (kN), the point it acts at from the centre c (m), the
// tie tension T (kN) and the tie's area A (cm2). All zero when the half has no net reaction.
struct CLadoBielas {
  float R = 0, c = 0, T = 0, A = 0;
};

// The resultants of the self-weight over each half of the base, in the contact element's plane.
struct CResultantePesoPlano {
  float r1 = 0, x1 = 0, r2 = 0, x2 = 0;
};

// The strut-and-tie values of one hypothesis in one direction.
struct CBielasTirantes {
  CLadoBielas lado1, lado2;
};

// Set up once from plain data (CDatosZapata: geometry, materials, any number of load cases, bar
// lines, partial factors), or from the main window's sheet and hypothesis matrix through
// IniDesdeHoja; keeps no results: every output request assembles the three load cases of each
// hypothesis (self-weight, unfactored, factored) again.
class CProbZap {
 public:
  // Columns of the hypothesis matrix beyond N, M, V; a 3 x 3 matrix has them at zero.
  static constexpr int kColMT = 4, kColVT = 5;
  // Design stress of the bottom tie of a rigid footing, N/mm2: EHE-08 art. 58.4.1.1 dimensions
  // it at fyd no greater than 400 N/mm2, which keeps the crack widths small.
  static constexpr double kTensionTirante = 400.0;

  CProbZap();
  ~CProbZap();
  CProbZap(const CProbZap&) = delete;
  CProbZap& operator=(const CProbZap&) = delete;

  // The problem of datos; true when the footing was created (else its messages were shown).
  bool IniDesdeDatos(const CDatosZapata& datos);
  // As IniDesdeDatos, for a caller that sets up many problems in turn (sizing): the footing object
  // built before, if any, is built again in place (CZapata::RehaceDesdeDatos), keeping what the
  // two share. The problem, results and messages are those of IniDesdeDatos.
  bool ReplanteaDesdeDatos(const CDatosZapata& datos);
  // The main window's adapter: the geometry read from the sheet's object "Zapata" (CZapata), the
  // default materials and factors, row n of matHipNMV as hypothesis n (columns N, M, V in kN and
  // kN·m, and optionally 4 MT about x in kN·m and 5 VT along z in kN, as CCargaHipotesis), then
  // IniDesdeDatos. hojaDatI null keeps the existing footing's geometry and replaces its loads and
  // bar lines (never null on a problem without a footing). sArmaymenos is the bottom face's bar
  // line, sArmaymas the top's. sArmaZ is the bottom bar line across z, which lies on the one
  // along x. True when the footing was created.
  bool IniDesdeHoja(IHojaDat* hojaDatI, const CMatriz& matHipNMV, const std::string& sArmaymenos,
                    const std::string& sArmaymas, const std::string& sArmaZ = "");
  // Row n of a hypothesis matrix (columns as IniDesdeHoja takes them) as load case n.
  static std::vector<CCargaHipotesis> HipotesisDeMatriz(const CMatriz& matHipNMV);
  // Keeps the footing and its loads and replaces the three bar lines (messages as the set-up's).
  void CambiaArmado(const std::string& redoInfe, const std::string& redoSupe,
                    const std::string& redoInfeZ);
  // As CambiaArmado with the other two lines as they are, placing only the line across z: the
  // footing ends as CambiaArmado would leave it (the lines kept give no message again).
  void CambiaArmadoZ(const std::string& redoInfeZ);
  // The ties across z of every hypothesis are finite with the bars the footing holds now (they
  // rest on the line along x); the set-up checks them before placing any bar.
  bool GetTirantesZFinitos() const;
  // What the problem was set up from (the bar lines as given, even those refused).
  const CDatosZapata& GetDatos() const { return datos_; }
  std::int32_t GetNumHipotesis() const { return NumHipotesis(); }
  bool GetHayZapata() const { return zapata_ != nullptr; }
  // Part of the design's interface: no program calls it (tools/funciones-sin-uso).
  bool GetHayCargas() const;
  // Some hypothesis has a moment about x or a horizontal load along z.
  bool GetHayCargasT() const;
  bool GetEsBiaxial(std::int32_t numHipo) const;
  // The first hypothesis before numHipo with the very same loads (bit for bit), or 0: whatever
  // is derived from a hypothesis can be taken from that one.
  std::int32_t GetHipotesisIgual(std::int32_t numHipo) const;
  // Loads about x or bars across z: the report then carries the object "Biaxial".
  bool GetHayDosDirecciones() const;
  void GetCoefSC(float& coefSC) const { coefSC = coefSC_; }
  void GetCoefPP(float& coefPP) const { coefPP = coefPP_; }
  // The factored load case ("CoefPPySC") takes the weights by coefPP and the applied loads by
  // coefSC (1.35 and 1.5 after every set-up): loads already combined by a code set their own.
  // A soil-contact element built before no longer holds; build a new one. The results the set-up
  // keeps are found again with them: false (no footing then) when they are not finite.
  [[nodiscard]] bool LetCoeficientes(float coefPP, float coefSC);
  // False, outputs untouched, without a footing; else the catalogue, base width, height, cover.
  bool GetDatosZapata(std::shared_ptr<const Cdiametro>& diametros, float& ancho, float& alto,
                      float& recub) const;

  // Results into the object "Prob-Zapata"; "armaInfe" and "area18" are always written.
  void OutResHoja(IHojaDat& hojaResI, bool poneTerreno, bool poneArma) const;
  // As above, from this problem's soil-contact element (CreaElemTerreno) already built, so that
  // one cycle builds it once for all its outputs.
  void OutResHoja(IHojaDat& hojaResI, const CElem2D& elem2d, bool poneTerreno, bool poneArma) const;
  // Data into the object "Prob-Zapata": the loads in t and t·m when conCargas, then the footing.
  void OutDatHoja(IHojaDat& hoja, bool conCargas) const;
  // False without a footing; otherwise the footing writes its data to the sheet if one is given.
  bool OutDatZapata(IHojaDat* hojaResI) const;
  // Writes nothing; always false.
  bool OutDatDiametros(IHojaDat* hojaResI) const;

  // Draws in view orienta (0 x-y, 1 x-z, 2 z-y). With tresD, a CAD surface given as cuadroi gets
  // the model once in orientation 0; any other surface is framed and drawn, then a new CAD
  // surface on conectorCad (required then) is started, drawn on and handed back in nuevo.
  void Dibuja(ICuadro& cuadroi, std::int32_t orienta, bool tresD,
              ICadConector* conectorCad = nullptr, std::unique_ptr<ICuadro>* nuevo = nullptr) const;

  // Load-case reference: "PP", "PPySC" or "CoefPPySC" (tipoCarga 0, 1, 2) and numHipo in two
  // digits at least ("00").
  static std::string GetRefHipo(std::int32_t numHipo, std::int32_t tipoCarga);

  // The soil-contact element under the base with the three load cases of each hypothesis at its
  // centre node.
  std::unique_ptr<CElem2D> CreaElemTerreno() const;
  // The same element as the set-up built it to check its results, handed over once (a new one
  // after that): a caller that judges many footings saves building it twice.
  std::unique_ptr<CElem2D> TomaElemTerreno();
  // Overturning coefficient of load case sName: a·fy·0.5/mz, 0 without moment.
  float GetVuelco(const CElem2D& elem2d, const std::string& sName) const;
  // Strut-and-tie values of hypothesis numHipo in one direction: along x from the soil-contact
  // element (from the biaxial pressures with loads about x), found at set-up; along z from the
  // biaxial pressures with the depth of bars lying on the line along x.
  CBielasTirantes GetBielasTirantes(std::int32_t numHipo, Direccion direccion) const;
  // Largest strut-and-tie area along x of all hypotheses (cm²), 0 when none is positive.
  float GetAreaArmaInfe() const;
  // 0.18 % of the reduced section b x 0.85 h, in cm².
  float GetArea18() const;

  // Pressures of load case (numHipo, tipoCarga) with both moments, and the loads at the base
  // centre (found at set-up); false without equilibrium.
  bool PresionBiaxial(std::int32_t numHipo, std::int32_t tipoCarga, CPresionBiaxial& presion,
                      float& fy, float& mz, float& mx) const;
  // Resultant of the horizontal loads at the base of load case (numHipo, tipoCarga), kN.
  // Part of the design's interface: no program calls it (tools/funciones-sin-uso).
  float GetFuerzaHorizontal(std::int32_t numHipo, std::int32_t tipoCarga) const;
  // Largest strut-and-tie area along z of all hypotheses (cm²), 0 when none is positive.
  float GetAreaArmaInfeZ() const;
  // The results about both axes into the object "Biaxial": per hypothesis the corner and peak
  // pressures, the mean over the contact, the compressed share of the area, the overturning
  // coefficient about x, the horizontal resultant and the ties across z; then "armaInfeZ".
  // With resumen only the peak, the share and the coefficient (what the main window shows).
  void OutResBiaxialHoja(IHojaDat& hoja, bool resumen = false) const;
  // The ties across z of every hypothesis and "armaInfeZ" into the object "Arma", named as in
  // "Biaxial" (what the results dialog shows with two directions).
  void OutArmaZHoja(IHojaDat& hoja) const;
  // Plan of the base (x across, z up) under the unfactored loads of hypothesis numHipo: the base,
  // the outline of the part in contact, the neutral axis in red, the pressure at each corner and
  // the point the resultant passes through; "no eq." in the middle without equilibrium.
  void DibujaContacto(ICuadro& cuadro, std::int32_t numHipo) const;

  const CZapata* GetZapata() const { return zapata_.get(); }
  // The load of hypothesis numHipo (1..GetNumHipotesis()) as set: columna 1 N, 2 M, 3 V, 4 MT,
  // 5 VT (kN, kN·m).
  float GetCargaHipotesis(std::int32_t numHipo, std::int32_t columna) const;

 private:
  std::int32_t NumHipotesis() const { return static_cast<std::int32_t>(datos_.hipotesis.size()); }
  const CCargaHipotesis& Hipotesis(std::int32_t numHipo) const;
  // Takes datos; nueva null keeps the footing built before; with `rehace` nueva is a footing
  // built before, built again from datos (CZapata::RehaceDesdeDatos).
  bool Plantea(CDatosZapata datos, std::unique_ptr<CZapata> nueva, bool rehace = false);
  bool CreaZapata(std::unique_ptr<CZapata> nueva, bool rehace);
  void PonArmado();
  // Finds what every output shares (the common part of the load cases, the pressures of each
  // load case, the ties along x) and whether all the problem's values are finite. `guarda`, when
  // given, receives the soil-contact element built for it.
  bool ResultadosFinitos(std::unique_ptr<CElem2D>* guarda = nullptr);
  // What the load cases on one element share, found once for all of them.
  struct CComunCargas {
    float yTop, xC, yC, zC;
    float pesoTotal, pesoPilastra;
  };
  std::unique_ptr<CElem2D> ElemSinCargas() const;
  CComunCargas ComunCargas(const CElem2D& elem2d) const;
  // The load cases, by load type and then hypothesis.
  void AnyadeCargas(CElem2D& elem2d, const CComunCargas& comun) const;
  // The load case in the element's plane (fx, fy, mz); CargaCompleta adds fz and mx.
  CCargaPunt CargaDeHipotesis(const CComunCargas& comun, std::int32_t numHipo,
                              std::int32_t tipoCarga) const;
  CCargaPunt CargaCompleta(const CComunCargas& comun, std::int32_t numHipo,
                           std::int32_t tipoCarga) const;
  // CargaCompleta, taken from cargas_ for the problem's own comun_.
  CCargaPunt Carga(const CComunCargas& comun, std::int32_t numHipo, std::int32_t tipoCarga) const;
  bool PresionBiaxial(const CComunCargas& comun, std::int32_t numHipo, std::int32_t tipoCarga,
                      CPresionBiaxial& presion, float& fy, float& mz, float& mx) const;
  float FuerzaHorizontal(const CComunCargas& comun, std::int32_t numHipo,
                         std::int32_t tipoCarga) const;
  // A load case's biaxial pressures as found at set-up.
  struct CPresionCaso {
    bool equilibrio = false;
    CPresionBiaxial presion;
    float fy = 0, mz = 0, mx = 0;
  };
  const CPresionCaso& Presion(std::int32_t numHipo, std::int32_t tipoCarga) const;
  // The ties of one direction from the biaxial pressures.
  CBielasTirantes BielasBiaxiales(std::int32_t numHipo, Direccion direccion) const;
  // Their resultants alone (R and c of each side), which no bar changes.
  CBielasTirantes ResultantesBiaxiales(std::int32_t numHipo, Direccion direccion) const;
  // The ties and areas (T and A) of each side of `bielas` from its resultants.
  void Tirantes(CBielasTirantes& bielas, Direccion direccion) const;
  // The ties across z of hypothesis numHipo are finite.
  bool TirantesZFinitos(std::int32_t numHipo) const;
  // BielasBiaxiales across z of hypothesis numHipo, found once for the footing's bottom line
  // along x as it is now (their depth is less by its diameter).
  const CBielasTirantes& BielasZ(std::int32_t numHipo) const;
  // The ties along x from the element's resultants of each half (loads in its plane only).
  CBielasTirantes BielasPlanas(const CElem2D& elem2d, std::int32_t numHipo) const;
  // Tie area (cm2) for a tension t (kN) at kTensionTirante.
  static float AreaTirante(float t);
  // Struts, ties and areas across z of hypothesis n, named "RZ1{n}t" … "zs_2{n}t".
  void OutTirantesZ(IHojaDat& hoja, std::int32_t n) const;
  void OutTensionesBiaxial(IHojaDat& hoja, std::int32_t numHipo) const;
  void OutResHipotesis(IHojaDat& hoja, const CElem2D& elem2d, std::int32_t tipoSalida,
                       std::int32_t numHipo) const;
  void OutArmaHipotesis(IHojaDat& hoja, std::int32_t numHipo) const;

  std::string nombre_;
  std::unique_ptr<CZapata> zapata_;
  std::unique_ptr<CElem2D> elemInicio_;
  std::shared_ptr<Cdiametro> diametros_;
  std::shared_ptr<Cmateria> hormigon_;
  std::shared_ptr<Cmateria> tierra_;
  float coefPP_ = 0;
  float coefSC_ = 0;
  CDatosZapata datos_;
  // Found at set-up for the footing and loads (the bars change none of them).
  CComunCargas comun_{};
  std::vector<std::array<CPresionCaso, 3>> presiones_;  // by hypothesis, then load type
  std::vector<CBielasTirantes> bielasX_;
  // CargaCompleta on comun_ of every load case, by hypothesis, then load type.
  std::vector<std::array<CCargaPunt, 3>> cargas_;
  // BielasZ by hypothesis, and the line along x they were found with; emptied at set-up, as
  // their resultants, which the line does not change.
  mutable std::vector<std::optional<CBielasTirantes>> resultantesZ_;
  // The self-weight case is the same in every hypothesis: its resultants over each half, in the
  // element's plane and by direction of the biaxial pressures (force, x, z), found once.
  mutable std::optional<CResultantePesoPlano> pesoPlano_;
  mutable std::array<std::optional<std::array<std::array<double, 3>, 2>>, 2> pesoBiaxial_;
  mutable std::vector<std::optional<CBielasTirantes>> bielasZ_;
  mutable std::string lineaXBielasZ_;
};

}  // namespace talvero
