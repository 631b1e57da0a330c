// SPDX-License-Identifier: GPL-3.0-or-later
// What the design checks read of a footing problem, as plain numbers.
#pragma once

#include <array>
#include <string>

namespace talvero {

class CElem2D;
class CProbZap;

// Lengths in m, forces in kN, pressures in kN/m2, areas in cm2, bar diameters in mm. Loads are the
// unfactored ones the pressures use; N and M the totals at the base, weights included.
struct CEntradaComprobaciones {
  struct CHipotesis {
    bool equilibrio = false;
    double sigma1 = 0, sigma2 = 0;  // edge pressures
    double x1 = 0, x2 = 0;          // compressed zone from the centre
    double N = 0, M = 0, V = 0;     // at the base
    double armaInfe = 0;            // strut-and-tie area required
    // Strut nodes on the tie, from the centre, and whether each side pulls the tie.
    double xNodo1 = 0, xNodo2 = 0;
    bool tira1 = false, tira2 = false;
    // Factored pressure ("CoefPPySC") as the flexible-footing design takes it; read only for a
    // flexible footing.
    bool equilibrioMayorado = false;
    double sigma1Mayorada = 0, x1Mayorada = 0, sigma2Mayorada = 0, x2Mayorada = 0;
    // With loads about x, the factored biaxial pressure plane p0 + gx x + gz z (positive part).
    bool planoMayorado = false;
    double p0Mayorada = 0, gxMayorada = 0, gzMayorada = 0;
    // With a moment about x or a load along z: the peak corner pressure, the mean over the part
    // in contact and its area, the moment about x and the load along z at the base.
    bool biaxial = false;
    double sigmaMax = 0, sigmaMedia = 0, areaContacto = 0, Mx = 0, Vz = 0;
    // What the pedestal puts on the footing's top face under factored loads: the axial force
    // (kN, compression positive, its weight included, 0 when it pulls) and the moments about z
    // and about x (kN·m, their size).
    double nPedestal = 0, mPedestal = 0, mxPedestal = 0;
    double armaInfeZ = 0;  // strut-and-tie area across z
    // Strut nodes on the tie across z, from the centre along z, and whether each side pulls it.
    double zNodo1 = 0, zNodo2 = 0;
    bool tiraZ1 = false, tiraZ2 = false;
  };

  double a = 0, b = 0, h = 0;  // base length (x), width (z), height
  double recub = 0;            // cover of the bars
  double vuelo = 0;            // largest overhang
  bool rigida = true;
  double area18 = 0;
  // Pedestal and effective depth (h - rec); read only for a flexible footing: the factored weight
  // of base and soil per m2 that the factored pressure carries.
  double a_1 = 0, b_1 = 0, d = 0;
  double pesoPorArea = 0;
  std::array<CHipotesis, 3> hipotesis{};
  // Bottom bar line: none when numBarras is 0.
  int numBarras = 0;
  double diametro = 0;
  // Loads about x or bars across z: the checks of the second direction join the list.
  bool dosDirecciones = false;
  int numBarrasZ = 0;
  double diametroZ = 0;

  // From a problem with a footing and its soil-contact element (CProbZap::CreaElemTerreno).
  static CEntradaComprobaciones DeProblema(const CProbZap& prob, const CElem2D& elem);
  // What DeProblema reads of the bottom line across z: the line as the footing holds it
  // (CZapata::GetLineaRedondos(2)), with `cargasT` whether some load case bends about x. Nothing
  // else in the inputs depends on that line, so that a caller trying several lines across z over
  // one line along x (CProbZap::CambiaArmadoZ) reads only this again.
  void LeeLineaZ(const std::string& lineaZ, bool cargasT);
  // What DeProblema reads of the bars of `prob`: the bottom lines along x and across z and the
  // ties across z of each hypothesis, which rest on the bars along x. The bars enter nothing else
  // of the inputs (CProbZap::CambiaArmado keeps the rest of the problem), so that a caller trying
  // several lines on one problem reads only this again, on the inputs DeProblema gave for it.
  void LeeArmado(const CProbZap& prob);
  // Bars (at least one) and diameter (mm, positive) of a bar line "n fi D" read as every reader
  // reads one (Cdiametro::LeeLineaArma); false, the outputs untouched, for a blank or unreadable
  // one.
  static bool LeeLineaBarras(const std::string& linea, int& numBarras, double& diametro);
};

}  // namespace talvero
