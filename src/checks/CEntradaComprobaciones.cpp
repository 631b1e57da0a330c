// SPDX-License-Identifier: GPL-3.0-or-later
// The check inputs taken from a footing problem and its soil-contact element.
#include "checks/CEntradaComprobaciones.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "loads/CElem2D.h"
#include "loads/CPresionBiaxial.h"
#include "rebar/Cdiametro.h"
#include "sheets/MemoriaAcotada.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"
#include "solid/CPieza3D.h"

namespace talvero {

namespace {

struct CLineaLeida {
  bool leida = false;
  int numBarras = 0;
  double diametro = 0;
};

CLineaLeida LeeLinea(const std::string& linea) {
  CLineaLeida r;
  std::int32_t n = 0;
  std::string_view referencia;
  if (!Cdiametro::LeeLineaArma(std::string_view(linea), n, referencia) || n < 1) return r;
  // The reference is the diameter in mm, in the single precision of the window's numbers.
  const std::optional<float> d = LeeNumeroSingle(referencia);
  if (!d || *d <= 0) return r;
  r.leida = true;
  r.numBarras = n;
  r.diametro = *d;
  return r;
}

}  // namespace

bool CEntradaComprobaciones::LeeLineaBarras(const std::string& linea, int& numBarras,
                                            double& diametro) {
  // A function of the text alone, which a search reads for the same few lines candidate after
  // candidate: the lines read last are kept.
  thread_local CMemoriaAcotada<std::string, CLineaLeida, 64> lecturas;
  const CLineaLeida leida = lecturas.Busca(linea, [&linea] { return LeeLinea(linea); });
  if (!leida.leida) return false;
  numBarras = leida.numBarras;
  diametro = leida.diametro;
  return true;
}

void CEntradaComprobaciones::LeeLineaZ(const std::string& lineaZ, bool cargasT) {
  dosDirecciones = cargasT || !lineaZ.empty();
  diametroZ = 0;
  if (!LeeLineaBarras(lineaZ, numBarrasZ, diametroZ)) numBarrasZ = 0;
}

void CEntradaComprobaciones::LeeArmado(const CProbZap& prob) {
  VERIFICA(prob.GetHayZapata(), "comprobaciones de un problema sin zapata");
  const CZapata& z = *prob.GetZapata();
  for (int n = 1; n <= 3; ++n) {
    CHipotesis& hip = hipotesis[n - 1];
    // The same loads as an earlier hypothesis (the window's empty ones) give the same ties.
    if (const int igual = prob.GetHipotesisIgual(n); igual != 0) {
      const CHipotesis& otra = hipotesis[static_cast<std::size_t>(igual - 1)];
      hip.armaInfeZ = otra.armaInfeZ;
      hip.zNodo1 = otra.zNodo1, hip.zNodo2 = otra.zNodo2;
      hip.tiraZ1 = otra.tiraZ1, hip.tiraZ2 = otra.tiraZ2;
      continue;
    }
    // The bars across z are checked on every footing: an isolated footing needs them both ways.
    // Their ties rest on the bars along x, whose diameter takes from their depth.
    const CBielasTirantes t = prob.GetBielasTirantes(n, Direccion::Z);
    hip.armaInfeZ = std::max({t.lado1.A, t.lado2.A, 0.0f});
    hip.zNodo1 = t.lado1.c, hip.zNodo2 = t.lado2.c;
    hip.tiraZ1 = t.lado1.T > 0, hip.tiraZ2 = t.lado2.T > 0;
  }
  numBarras = 0;
  diametro = 0;
  if (!LeeLineaBarras(z.GetLineaRedondos(0), numBarras, diametro)) numBarras = 0;
  LeeLineaZ(z.GetLineaRedondos(2), prob.GetHayCargasT());
}

CEntradaComprobaciones CEntradaComprobaciones::DeProblema(const CProbZap& prob,
                                                          const CElem2D& elem) {
  VERIFICA(prob.GetHayZapata(), "comprobaciones de un problema sin zapata");
  const CZapata& z = *prob.GetZapata();
  CEntradaComprobaciones e;
  e.a = z.GetLargoX();
  e.b = z.GetLargoZ();
  e.h = z.GetCantoY();
  e.recub = z.GetRecubArma();
  e.vuelo = std::max(z.GetVueloX(), z.GetVueloZ());
  e.rigida = z.GetEsRigida();
  e.area18 = prob.GetArea18();
  e.d = z.GetCantoYSinRecub();
  // Taken from the overhangs so that the pedestal gives back exactly the footing's classification.
  e.a_1 = e.a - 2 * static_cast<double>(z.GetVueloX());
  e.b_1 = e.b - 2 * static_cast<double>(z.GetVueloZ());
  // A pedestal narrower than the base's single-precision step leaves nothing between the
  // overhangs (b_1 = 1e-7 m on b = 50 m): its own size then.
  if (!(e.a_1 > 0)) e.a_1 = z.GetPieza("Pilastra")->GetCantoIniY();
  if (!(e.b_1 > 0)) e.b_1 = z.GetPieza("Pilastra")->GetCantoIniZ();
  float coefSCf = 0, coefPPf = 0;
  prob.GetCoefSC(coefSCf);
  prob.GetCoefPP(coefPPf);
  const double coefSC = coefSCf, coefPP = coefPPf;
  const double pesoPilastra = z.GetPesoPilastra();
  float xi = 0, yi = 0, zi = 0, xf = 0, yf = 0, zf = 0;
  z.GetCoorPtoIni3D("Pilastra", xi, yi, zi);
  z.GetCoorPtoFin3D("Pilastra", xf, yf, zf);
  const double alturaPilastra = std::fabs(static_cast<double>(yf) - yi);
  for (int n = 1; n <= 3; ++n) {
    CHipotesis& hip = e.hipotesis[n - 1];
    // The same loads as an earlier hypothesis (the window's empty ones) give the same inputs.
    if (const int igual = prob.GetHipotesisIgual(n); igual != 0) {
      hip = e.hipotesis[static_cast<std::size_t>(igual - 1)];
      continue;
    }
    const std::string ref = CProbZap::GetRefHipo(n, 1);
    float s1 = 0, x1 = 0, s2 = 0, x2 = 0;
    hip.equilibrio = elem.GetTensiones1DX(ref, s1, x1, s2, x2, false);
    hip.sigma1 = s1, hip.sigma2 = s2, hip.x1 = x1, hip.x2 = x2;
    float fy = 0, mz = 0;
    elem.GetEsfuerzosPtoMedio(ref, fy, mz);
    hip.N = -fy;  // downward loads are negative in the model's axes
    hip.M = mz;
    hip.V = prob.GetCargaHipotesis(n, 3);
    const CBielasTirantes x = prob.GetBielasTirantes(n, Direccion::X);
    hip.armaInfe = std::max({x.lado1.A, x.lado2.A, 0.0f});
    hip.xNodo1 = x.lado1.c, hip.xNodo2 = x.lado2.c;
    hip.tira1 = x.lado1.T > 0, hip.tira2 = x.lado2.T > 0;
    // The pedestal's factored loads on the footing's top face. The matrix holds N and M as -10 x
    // the typed t and t·m and MT likewise; V and VT at the pedestal's top turn the base by their
    // height above it (the sign rule: V with M about z, VT with MT about x).
    const double n0 = prob.GetCargaHipotesis(n, 1), m0 = prob.GetCargaHipotesis(n, 2);
    const double v0 = prob.GetCargaHipotesis(n, 3);
    const double mt0 = prob.GetCargaHipotesis(n, CProbZap::kColMT);
    const double vt0 = prob.GetCargaHipotesis(n, CProbZap::kColVT);
    hip.nPedestal = std::max(0.0, coefSC * -n0 + coefPP * pesoPilastra);
    hip.mPedestal = coefSC * std::fabs(m0 - v0 * alturaPilastra);
    hip.mxPedestal = coefSC * std::fabs(-mt0 + vt0 * alturaPilastra);
    if (prob.GetEsBiaxial(n)) {
      CPresionBiaxial presion;
      float mx = 0;
      hip.biaxial = true;
      hip.equilibrio = prob.PresionBiaxial(n, 1, presion, fy, mz, mx);
      hip.sigmaMax = presion.GetPresionMax();
      hip.sigmaMedia = presion.GetPresionMedia();
      hip.areaContacto = e.a * e.b * presion.GetPorcentajeComprimido() / 100;
      hip.Mx = mx;
      hip.Vz = prob.GetCargaHipotesis(n, CProbZap::kColVT);
    }
  }
  e.LeeArmado(prob);
  if (e.rigida) return e;
  // The weight the self-weight case puts on the soil, in the model's single precision.
  const float peso = z.GetPesoHormigon() + z.GetPesoTierra() - z.GetPesoPilastra();
  e.pesoPorArea = coefPP * peso / (e.a * e.b);
  for (int n = 1; n <= 3; ++n) {
    CHipotesis& hip = e.hipotesis[n - 1];
    if (const int igual = prob.GetHipotesisIgual(n); igual != 0) {
      hip = e.hipotesis[static_cast<std::size_t>(igual - 1)];
      continue;
    }
    float s1 = 0, x1 = 0, s2 = 0, x2 = 0;
    hip.equilibrioMayorado =
        elem.GetTensiones1DX(CProbZap::GetRefHipo(n, 2), s1, x1, s2, x2, false);
    hip.sigma1Mayorada = s1, hip.x1Mayorada = x1, hip.sigma2Mayorada = s2, hip.x2Mayorada = x2;
    if (prob.GetEsBiaxial(n)) {
      CPresionBiaxial presion;
      float fy = 0, mz = 0, mx = 0;
      if (prob.PresionBiaxial(n, 2, presion, fy, mz, mx)) {
        hip.planoMayorado = true;
        presion.GetPlano(hip.p0Mayorada, hip.gxMayorada, hip.gzMayorada);
      }
    }
  }
  return e;
}

}  // namespace talvero
