// SPDX-License-Identifier: GPL-3.0-or-later
// Design of a flexible footing under one centred concrete pedestal: bending, one-way shear and
// punching from the factored soil pressure.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "checks/CComprobacion.h"

namespace talvero {

// Everything in SI: m, kN, kN/m2; strengths in N/mm2, bar areas in cm2. x runs along a (the plane
// of the loads), z along b; the origin is the footing's centre.
struct CDatosZapataFlexible {
  double a = 0, b = 0;  // plan
  double h = 0;         // depth
  double d = 0;         // effective depth of the bars along x (the lower layer)
  // Bar diameter: the bars along z lie on them, d_z = d - diametro (a diameter beyond d/2, a layer
  // that cannot fit, is taken as d/2).
  double diametro = 0;
  double a_1 = 0, b_1 = 0;  // pedestal
  // Factored soil pressure: linear from sigma1 at x1 to sigma2 at x2 (x1 < x2), zero outside, as
  // the footing problem gives it with partial contact.
  double sigma1 = 0, x1 = 0, sigma2 = 0, x2 = 0;
  // With a moment about x or a load along z, the factored pressure of the biaxial contact: the
  // plane p0 + gx x + gz z (kN/m2, kN/m3) whose positive part it is. The bending and shear across
  // z then take the pressure along z from it (its mean over a) instead of the x law above.
  bool planoZ = false;
  double p0 = 0, gx = 0, gz = 0;
  double pesoPorArea = 0;   // factored weight of base and soil per m2, taken off the pressure
  double areaInferior = 0;  // bottom bars along x across b; 0 without bars
  // Bottom bars along z across a; none: the same bar line laid the other way at the same spacing.
  std::optional<double> areaInferiorZ;
  double fck = 25, fyk = 500;
};

// Bending and one-way shear of one direction.
struct CFlexionZapata {
  double seccion = 0;             // distance of the bending reference sections from the centre, m
  double momento = 0;             // design moment, kN·m (the larger side, not below 0)
  double brazo = 0;               // lever arm of the required steel, m
  double areaFlexion = 0;         // area the moment needs, cm2
  double areaMinima = 0;          // 0.18 % of the width x 0.85 h, cm2
  double areaRequerida = 0;       // larger of both, cm2
  bool cantoSuficiente = true;    // false: the moment needs compression steel
  double area = 0;                // the chosen bars, cm2
  double momentoResistente = 0;   // of the chosen bars, kN·m
  bool hayCortante = false;       // false when the shear section falls outside the footing
  double seccionCortante = 0;     // distance of the shear sections (d from the pedestal face)
  double cortante = 0;            // V_Ed, kN
  double cortanteResistente = 0;  // V_Rd,c, kN
};

// One control perimeter: the pedestal's outline widened by `distancia`, with rounded corners.
struct CPerimetroPunzonamiento {
  double distancia = 0;         // from the pedestal face, m
  double perimetro = 0;         // u, m
  double areaInterior = 0;      // area inside u, m2
  double reaccionInterior = 0;  // net soil reaction inside u, kN
  double beta = 1;              // eccentricity factor
  double tension = 0;           // v_Ed, N/mm2
  double resistencia = 0;       // v_Rd, N/mm2
};

// Punching at the control perimeter found within 2d and at the pedestal face.
struct CPunzonamientoZapata {
  bool hayPerimetro = false;        // false when no perimeter within 2d fits in the footing
  double dMedia = 0;                // mean effective depth, m
  double cortante = 0;              // V_Ed, the pedestal's load (the whole net reaction), kN
  double momento = 0;               // M_Ed about the centre, kN·m
  CPerimetroPunzonamiento critico;  // the one with the largest v_Ed / v_Rd
  double perimetroCara = 0;         // u_0, m
  double betaCara = 1;
  double tensionCara = 0;      // v_Ed at the face, N/mm2
  double resistenciaCara = 0;  // v_Rd,max, N/mm2
};

struct CResultadoZapataFlexible {
  CFlexionZapata x, z;
  CPunzonamientoZapata punzonamiento;
  // What the bottom bar line (along x across b) must give so that both directions are covered.
  double areaInferiorRequerida = 0;
};

// The checks of a flexible footing per hypothesis, in their order.
inline constexpr std::array<IdComprobacion, 5> kComprobacionesFlexion = {
    IdComprobacion::FlexionX, IdComprobacion::FlexionZ, IdComprobacion::Cortante,
    IdComprobacion::Punzonamiento, IdComprobacion::PunzonamientoCara};

// The flexible-footing design; the data must describe a buildable footing (checked).
class CZapataFlexible {
 public:
  explicit CZapataFlexible(const CDatosZapataFlexible& datos);

  // Largest overhang <= 2h.
  static bool EsRigida(double a, double b, double a_1, double b_1, double h);

  CResultadoZapataFlexible Calcula() const;
  // flexion_x, flexion_z, cortante, punzonamiento, punzonamiento_cara; all "no aplica" when rigid.
  std::vector<CComprobacion> Comprobaciones(int hipotesis = 0) const;
  // The same from a result of Calcula() on this footing.
  std::vector<CComprobacion> Comprobaciones(const CResultadoZapataFlexible& r, int hipotesis) const;

  // Net pressure (soil minus weights) at x, kN/m2.
  double PresionNeta(double x) const;
  // Moment (kN·m) and shear (kN) of the net pressure outside a section at signed x (the part beyond
  // it towards the nearer edge), over the width b.
  double MomentoEnX(double xs) const;
  double CortanteEnX(double xs) const;
  // The same at signed z, with the mean pressure over a.
  double MomentoEnZ(double zs) const;
  double CortanteEnZ(double zs) const;
  // Net soil reaction inside the rounded rectangle at distance r from the pedestal face, kN.
  double ReaccionDentro(double r) const;
  // Punching at the control perimeter at distance r from the pedestal face.
  CPerimetroPunzonamiento Perimetro(double r) const;

  // Steel for a moment with the rectangular stress block, cm2; `brazo` gets the lever arm (m) and
  // `basta` whether no compression steel is needed.
  static double AreaFlexion(double momento, double ancho, double d, double fck, double fyk,
                            double& brazo, bool& basta);
  // Moment of `area` cm2 of bottom steel, kN·m; steel past the neutral-axis limit adds nothing.
  static double MomentoResistente(double area, double ancho, double d, double fck, double fyk);
  // Shear strength without shear reinforcement, N/mm2: C_Rd,c k (100 rho fck)^(1/3), and v_min.
  static double TensionCortante(double d, double cuantia, double fck);
  static double TensionCortanteMinima(double d, double fck);
  // v_Rd,max at the pedestal face, N/mm2.
  static double TensionMaximaCara(double fck);
  // beta of EN 1992-1-1 (6.39) for a c1 (along x) by c2 pedestal carrying vEd (kN) with the
  // moments mz about z and mx about x (kN·m), with u1 and W1 (6.41) of the control perimeter at
  // r (m) from its face and k of Table 6.1; the two directions' shares added (on the safe side
  // of (6.43)). 1 without load.
  static double BetaExcentricidad(double c1, double c2, double r, double vEd, double mz, double mx);
  // v_Ed,0 = beta vEd / (u0 d) at the pedestal's perimeter u0 (EN 1992-1-1 6.4.5(3)), N/mm2.
  static double TensionPerimetroPedestal(double vEd, double beta, double c1, double c2, double d);

 private:
  CFlexionZapata Direccion(bool enX) const;
  CPunzonamientoZapata Punzonamiento() const;
  // What every control perimeter of one search shares: the pedestal's load and moment, the
  // shear strength, the net force per metre of z under the pedestal and k of the moment.
  struct CConstantesPunzonamiento {
    double vEd = 0, mEd = 0, vRdc = 0, bajoPedestal = 0, factorK = 0;
  };
  CConstantesPunzonamiento ConstantesPunzonamiento(double vEd, double mEd) const;
  CPerimetroPunzonamiento Perimetro(double r, const CConstantesPunzonamiento& k) const;
  double ReaccionDentro(double r, double bajoPedestal) const;
  double AreaZ() const;
  // Shear strength for punching, N/mm2, with the mean ratio of both bar lines (or the minimum).
  double TensionCortantePunzonamiento() const;
  double Dz() const { return datos_.d - std::min(datos_.diametro, datos_.d / 2); }
  // Slope of the pressure's linear law at x, kN/m3.
  double Pendiente(double x) const;
  // Net reaction under the rounded ends of the control perimeter at distance r, kN.
  double Esquinas(double c, double r) const;
  // Integrals of the net pressure and of its first moment over [lo, hi], per metre of z.
  void Integra(double lo, double hi, double& fuerza, double& momento) const;
  // With planoZ: the net pressure along z, its mean over a (kN/m2), and the force and moment
  // about zs of the part beyond zs towards the nearer edge (kN, kN·m).
  double PresionNetaZ(double z) const;
  void IntegraZ(double zs, double& fuerza, double& momento) const;

  CDatosZapataFlexible datos_;
};

}  // namespace talvero
