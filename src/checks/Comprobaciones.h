// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks of an isolated footing and the verdict they give.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CEntradaComprobaciones.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CZapataFlexible.h"

namespace talvero {

class CProbZap;

// Per hypothesis 1..3 the design of a flexible footing under its factored pressure; none for a
// rigid footing and for a hypothesis without equilibrium under factored loads.
using CDisenoFlexible = std::array<std::optional<CResultadoZapataFlexible>, 3>;

// The flexible-footing data of hypothesis n (1..3) of a flexible footing.
CDatosZapataFlexible DatosFlexible(const CEntradaComprobaciones& e, int n,
                                   const CParametrosDiseno& p);
CDisenoFlexible DisenoFlexible(const CEntradaComprobaciones& e, const CParametrosDiseno& p);

// The checks of a footing in their order, no verdict: equilibrio, tension_borde, tension_media,
// vuelco, deslizamiento per hypothesis 1..3 (with two directions then vuelco_x per hypothesis
// and armadura_inferior_z, with a line across z diametro_minimo_z, separacion_maxima_z,
// separacion_minima_z, anclaje_z), then rigidez, armadura_inferior, diametro_minimo,
// separacion_maxima, separacion_minima, anclaje; a flexible footing then adds flexion_x,
// flexion_z, cortante, punzonamiento, punzonamiento_cara per hypothesis 1..3 and takes its bottom
// area from bending instead of the strut-and-tie model.
std::vector<CComprobacion> ComprobacionesComunes(const CEntradaComprobaciones& e,
                                                 const CParametrosDiseno& p);
// "punzonamiento_cara" of hypothesis n: v_Ed,0 (N/mm2) at the pedestal's perimeter against
// v_Rd,max = 0.4 nu f_cd of fck.
CComprobacion CortantePerimetroPedestal(int hipotesis, double tension, double fck);
// "veredicto": "cumple" only when no check is "no cumple".
CComprobacion Veredicto(const std::vector<CComprobacion>& lista);
// ComprobacionesComunes with the verdict last: what CompruebaZapata gives for these inputs.
std::vector<CComprobacion> ComprobacionesConVeredicto(const CEntradaComprobaciones& e,
                                                      const CParametrosDiseno& p);
// True when the bottom bars along x change only their own checks (a rigid footing loaded in one
// direction whose ties across z, which rest on them, do not pull: no bending design).
bool BarrasAparte(const CEntradaComprobaciones& e);
// For such a footing, ComprobacionesConVeredicto in two parts, so that a caller trying several
// bottom lines forms the first once: the checks before the bottom bars', then (appended by
// CompletaComprobaciones) those of the bars in `e` and the verdict.
std::vector<CComprobacion> ComprobacionesSinArmado(const CEntradaComprobaciones& e,
                                                   const CParametrosDiseno& p);
void CompletaComprobaciones(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                            const CParametrosDiseno& p);
// The bottom area along x the check "armadura_inferior" asks of the bars in `e` (cm2).
double AreaInferiorRequerida(const CEntradaComprobaciones& e, const CParametrosDiseno& p);
// The bottom area across z the check "armadura_inferior_z" asks (cm2), whatever the bars across
// z: a caller choosing them needs no list for it.
double AreaInferiorZRequerida(const CEntradaComprobaciones& e, const CParametrosDiseno& p);
// The area (cm2) of `numBarras` bars of `diametro` mm, as the area checks take it; 0 without bars.
double AreaBarras(int numBarras, double diametro);
// Whether those bars give `requerida` cm2 as "armadura_inferior" and "armadura_inferior_z" judge
// them. A rigid footing's requirement (AreaInferiorRequerida, AreaInferiorZRequerida) does not
// depend on the bars of the line judged, so a line that does not cover it fails its check.
bool CubreArea(int numBarras, double diametro, double requerida);
// The whole list of a problem with a footing, the verdict last.
std::vector<CComprobacion> CompruebaZapata(const CProbZap& prob, const CElem2D& elem,
                                           const CParametrosDiseno& p);
// Whether the depth h (m) with cover recub anchors the pedestal's starters above bottom lines of
// phiX and phiZ mm (0: none) as "anclaje_esperas" judges it: thicker bars only take depth away,
// so a depth that cannot with the thinnest bars a footing admits never complies, whatever its
// plan.
bool AnclanEsperasSobreBarras(double h, double recub, double phiX, double phiZ,
                              const CParametrosDiseno& p);
// The verdict of a list ending in it; false for an empty list.
bool CumpleLista(const std::vector<CComprobacion>& lista);

// A check's number with a point and 6 significant digits, "-" without one.
std::string TextoNumeroComprobacion(const std::optional<double>& valor);
// TextoNumeroComprobacion appended to `destino`.
void AnyadeNumeroComprobacion(std::string& destino, const std::optional<double>& valor);
// One line per check: id, hypothesis (1..3 or -), value, limit, state, sentence, by tabs.
std::string LineasComprobaciones(const std::vector<CComprobacion>& lista);

}  // namespace talvero
