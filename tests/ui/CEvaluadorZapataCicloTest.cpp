// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing judge against the window's whole cycle, and a proposal applied to the window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "checks/CDimensionador.h"
#include "checks/CEvaluadorZapata.h"
#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "sheets/CFormMemoria.h"
#include "sheets/Mensajes.h"
#include "support/CamposPrueba.h"
#include "ui/CLogicaZapata.h"
#include "ui/CServiciosMemoria.h"
#include "ui/TablasVentanas.h"

namespace talvero {
namespace {

struct CVentana {
  CRegistroMensajes reg;
  std::unique_ptr<CFormMemoria> frm = CreaVentanaMemoria(VentanaZapata());
  std::unique_ptr<CFormMemoria> frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  CLogicaZapata logica{*frm, *frmCargas, servicios};
};

void ExpectMismaLista(const std::vector<CComprobacion>& rapida,
                      const std::vector<CComprobacion>& ciclo) {
  ASSERT_EQ(rapida.size(), ciclo.size());
  for (std::size_t i = 0; i < ciclo.size(); ++i) {
    SCOPED_TRACE(TextoId(ciclo[i].id) + (" " + std::to_string(ciclo[i].hipotesis)));
    EXPECT_EQ(rapida[i].id, ciclo[i].id);
    EXPECT_EQ(rapida[i].hipotesis, ciclo[i].hipotesis);
    EXPECT_EQ(rapida[i].valor, ciclo[i].valor);  // bit for bit: the same single-precision path
    EXPECT_EQ(rapida[i].limite, ciclo[i].limite);
    EXPECT_EQ(rapida[i].estado, ciclo[i].estado);
    EXPECT_EQ(rapida[i].texto, ciclo[i].texto);
  }
}

// Random footings and loads on the grid: the judge's figures are those of the cycle run with the
// bar line it chose.
TEST(EvaluadorZapataCiclo, ThousandCandidatesGiveTheCycleFigures) {
  CVentana v;
  std::mt19937 azar(20261222);
  std::uniform_int_distribution<int> lado(8, 80), canto(5, 40), carga(0, 2000), momento(-300, 300),
      cortante(-100, 100);
  int cumplen = 0, fallan = 0, invalidas = 0;
  for (int grupo = 0; grupo < 10; ++grupo) {
    for (int n = 1; n <= 3; ++n) {
      v.logica.GetMatHipNMV()(n, 1) = -static_cast<float>(carga(azar));
      v.logica.GetMatHipNMV()(n, 2) = static_cast<float>(momento(azar));
      v.logica.GetMatHipNMV()(n, 3) = static_cast<float>(cortante(azar));
      // Every other group also loads the footing about x and along z.
      const bool dosEjes = grupo % 2 == 1;
      v.logica.GetMatHipNMV()(n, CProbZap::kColMT) =
          dosEjes ? static_cast<float>(momento(azar)) : 0;
      v.logica.GetMatHipNMV()(n, CProbZap::kColVT) =
          dosEjes ? static_cast<float>(cortante(azar)) : 0;
    }
    prueba::LetValorPorTag(*v.frm, "redoInfeZ", grupo % 4 == 1 ? "12 fi 12" : "");
    CEvaluadorZapata evaluador(v.logica.DatosDimension());
    if (grupo % 4 == 1) {
      EXPECT_EQ(evaluador.GetDatos().redoInfeZ, "12 fi 12");
    }
    for (int k = 0; k < 100; ++k) {
      const float a = static_cast<float>(lado(azar) * 0.05),
                  b = static_cast<float>(lado(azar) * 0.05);
      const float h = static_cast<float>(canto(azar) * 0.05);
      SCOPED_TRACE(std::to_string(a) + " x " + std::to_string(b) + " x " + std::to_string(h));
      const CEvaluacionCandidato r = evaluador.Evalua(a, b, h);
      prueba::LetValorPorTag(*v.frm, "a", CEvaluadorZapata::TextoMedida(a));
      prueba::LetValorPorTag(*v.frm, "b", CEvaluadorZapata::TextoMedida(b));
      prueba::LetValorPorTag(*v.frm, "h", CEvaluadorZapata::TextoMedida(h));
      prueba::LetValorPorTag(*v.frm, "redoInfe", r.redoInfe);
      // The line across z the judge chose, or the one given to it.
      prueba::LetValorPorTag(*v.frm, "redoInfeZ", r.redoInfeZ);
      const bool definido = v.logica.CicloCalculo(nullptr, false);
      ASSERT_EQ(r.valida, definido);
      if (!definido) {
        ++invalidas;
        continue;
      }
      const auto& ciclo = v.logica.GetComprobaciones();
      ExpectMismaLista(evaluador.GetComprobaciones(), ciclo);
      std::optional<IdComprobacion> gobierna, falla;
      double utilizacion = 0;
      CEvaluadorZapata::Resume(ciclo, gobierna, utilizacion, falla);
      EXPECT_EQ(r.cumple, CumpleLista(ciclo));
      EXPECT_EQ(r.gobierna, gobierna);
      EXPECT_EQ(r.utilizacion, utilizacion);
      EXPECT_EQ(r.falla, falla);
      (r.cumple ? cumplen : fallan)++;
    }
  }
  // The sample reaches both verdicts, or it proves little.
  EXPECT_GT(cumplen, 10);
  EXPECT_GT(fallan, 50);
  EXPECT_LT(invalidas, 500);
}

// Random load cases, in one plane or both: the proposal complies (with bars both ways) and
// no footing one grid step smaller in plan or in depth complies at a lower cost.
TEST(EvaluadorZapataCiclo, NoSmallerNeighbourCompliesAtALowerCost) {
  std::mt19937 azar(20261225);
  std::uniform_int_distribution<int> carga(20, 200), momento(-20, 20), cortante(-5, 5);
  COpcionesDimension o;
  o.paso = 0.1;
  o.ladoMax = 8;
  o.ladoMinA = o.ladoMinB = 0.4;
  for (int caso = 0; caso < 20; ++caso) {
    CDatosDimension datos;
    const bool dosEjes = caso % 2 == 1;
    // Typed t and t·m, stored as the loads dialog stores them.
    datos.matHipNMV(1, 1) = -10.0f * static_cast<float>(carga(azar));
    datos.matHipNMV(1, 2) = -10.0f * static_cast<float>(momento(azar));
    datos.matHipNMV(1, 3) = 10.0f * static_cast<float>(cortante(azar));
    datos.matHipNMV(1, CProbZap::kColMT) = dosEjes ? -10.0f * static_cast<float>(momento(azar)) : 0;
    datos.matHipNMV(1, CProbZap::kColVT) = dosEjes ? 10.0f * static_cast<float>(cortante(azar)) : 0;
    SCOPED_TRACE("caso " + std::to_string(caso) + ": N " + std::to_string(datos.matHipNMV(1, 1)));
    CEvaluadorZapata evaluador(datos);
    const CResultadoDimension r = CDimensionador::Busca(evaluador, o);
    ASSERT_TRUE(r.propuesta) << r.motivo;
    const CPropuesta& p = *r.propuesta;
    const CEvaluacionCandidato propia = evaluador.Evalua(p.a, p.b, p.h);
    ASSERT_TRUE(propia.cumple);
    bool haySegunda = false;
    for (const CComprobacion& c : evaluador.GetComprobaciones())
      if (c.id == IdComprobacion::ArmaduraInferiorZ) {
        haySegunda = true;
        EXPECT_EQ(c.estado, EstadoComprobacion::Cumple);
      }
    EXPECT_TRUE(haySegunda);
    EXPECT_FALSE(propia.redoInfeZ.empty());
    EXPECT_NEAR(p.coste, CDimensionador::Coste(o, p.a, p.b, p.h, propia), 1e-6 * p.coste);
    const float d = static_cast<float>(o.paso);
    const float vecinos[][3] = {{p.a - d, p.b - d, p.h}, {p.a, p.b, p.h - d}};
    for (const auto& v : vecinos) {
      if (v[0] < 0.4f || v[2] < 0.25f) continue;
      SCOPED_TRACE(std::to_string(v[0]) + " x " + std::to_string(v[1]) + " x " +
                   std::to_string(v[2]));
      const CEvaluacionCandidato e = evaluador.Evalua(v[0], v[1], v[2]);
      if (e.valida && e.cumple) {
        EXPECT_GE(CDimensionador::Coste(o, v[0], v[1], v[2], e), p.coste * (1 - 1e-9));
      }
    }
  }
}

}  // namespace
}  // namespace talvero
