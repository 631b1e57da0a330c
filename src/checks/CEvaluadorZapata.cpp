// SPDX-License-Identifier: GPL-3.0-or-later
// One sizing candidate judged with the cycle's own set-up and checks, and its bars chosen.
#include "checks/CEvaluadorZapata.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/CCalculoCombinaciones.h"
#include "checks/CEntradaComprobaciones.h"
#include "checks/Comprobaciones.h"
#include "checks/LineaArmado.h"
#include "checks/ResistenciaTerreno.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "loads/CElem2D.h"
#include "rebar/CArmador.h"
#include "rebar/Cdiametro.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"

namespace talvero {
namespace {

constexpr double kDensidadAcero = 7850;  // kg/m3

// The number a field's text reads as in the cycle (CHojaFrm): 0 when it is none.
float ComoCampo(const std::string& texto) { return LeeNumeroSingle(texto).value_or(0.0f); }

struct CArreglo {
  std::string linea;
  int numBarras = 0;
  double diametro = 0;
  double peso = 0;
};

// The chooser's arrangements for `area` cm2 over `ancho` m, lightest first, each weighed over
// `largo` m between covers. The chooser offers what fits the face by the footing's spacing rule
// (CabeLineaArmado, on the diameters `phi` its lines of each catalogue index read as) and may stop
// below a large area: one line of each footing diameter covering it is added, so that no footing
// is turned down for want of an arrangement (the bar rules then judge its spacing).
std::vector<CArreglo> Arreglos(double area, const std::shared_ptr<const Cdiametro>& diametros,
                               const std::vector<std::optional<double>>& phi, float ancho,
                               float recub, double largo) {
  CArmador armador;
  armador.LetReglaCabeBarras([&](std::int32_t numBarras, std::int32_t indiDiam) {
    const std::optional<double>& d = phi[static_cast<std::size_t>(indiDiam - 1)];
    return d && CabenBarrasCara(numBarras, *d, ancho, recub);
  });
  armador.Ini(static_cast<float>(area / 10000.0), diametros, ancho, false, 0.05f, 0.3f, 1, 1000,
              recub, 1);
  std::vector<CArreglo> arreglos;
  const auto anyade = [&](const std::string& linea) {
    CArreglo c;
    c.linea = linea;
    if (!CEntradaComprobaciones::LeeLineaBarras(c.linea, c.numBarras, c.diametro)) return;
    // A line the minimum diameter refuses can never comply: trying it only costs a judgement and
    // would name that rule, not what the footing lacks, as a candidate's failure.
    if (!DiametroDeZapata(c.diametro)) return;
    for (const CArreglo& otro : arreglos)
      if (otro.numBarras == c.numBarras && otro.diametro == c.diametro) return;
    c.peso = CEvaluadorZapata::PesoLinea(c.numBarras, c.diametro, largo, recub);
    arreglos.push_back(std::move(c));
  };
  bool cubre = false;
  for (std::int32_t i = 1; i <= armador.GetNumRedondos(); ++i) {
    anyade(armador.GetLinea(i));
    if (!arreglos.empty()) {
      const CArreglo& c = arreglos.back();
      cubre |= c.numBarras * std::numbers::pi * c.diametro * c.diametro / 400 >= area;
    }
  }
  if (!cubre) {
    for (const double phi : {12.0, 16.0, 20.0, 25.0}) {
      const double barra = std::numbers::pi * phi * phi / 400;
      const int n = std::max(2, static_cast<int>(std::ceil(area / barra - 1e-9)));
      anyade(std::to_string(n) + " fi " + std::to_string(static_cast<int>(phi)));
    }
  }
  std::stable_sort(arreglos.begin(), arreglos.end(),
                   [](const CArreglo& x, const CArreglo& y) { return x.peso < y.peso; });
  return arreglos;
}

// Arrangements across z tried for each line along x, lightest first.
constexpr std::size_t kArreglosZ = 6;

const CComprobacion* BuscaId(const std::vector<CComprobacion>& lista, IdComprobacion id) {
  for (const CComprobacion& c : lista)
    if (c.id == id) return &c;
  return nullptr;
}

// A failing check whose result no bars can turn: one they cannot mend, or the anchorage of the
// pedestal's starters in the depth above the bottom bars, which bars only take away. Judged
// without bars, such a failure stands for every bar line.
bool FallaSinRemedio(const CComprobacion& c, bool conEsperas) {
  return c.estado == EstadoComprobacion::NoCumple && c.id != IdComprobacion::Veredicto &&
         (!ArreglanBarras(c.id) || (conEsperas && c.id == IdComprobacion::AnclajeEsperas));
}

// What fails with every pair of lines: the failures of the list without bars that no bars can
// turn, and the starters' anchorage where even the thinnest bars a footing admits leave too
// little depth for it (`esperas`; a pair of thinner ones fails their least diameter instead).
int FallosDeTodas(const std::vector<CComprobacion>& sinBarras, bool esperas) {
  int fallos = 0;
  bool anclaje = false;
  for (const CComprobacion& k : sinBarras) {
    if (FallaSinRemedio(k, true)) ++fallos;
    anclaje |= k.id == IdComprobacion::AnclajeEsperas && k.estado == EstadoComprobacion::NoCumple;
  }
  return fallos + (esperas && !anclaje ? 1 : 0);
}

int NumNoCumple(const std::vector<CComprobacion>& lista) {
  return static_cast<int>(std::count_if(lista.begin(), lista.end(), [](const CComprobacion& c) {
    return c.estado == EstadoComprobacion::NoCumple && c.id != IdComprobacion::Veredicto;
  }));
}

// Keeps the pair of lines x, z and their checks as the candidate's when they comply or fail fewer
// checks than the best pair so far; true when they comply.
bool AnotaPareja(const std::vector<CComprobacion>& lista, const CArreglo& x, const CArreglo& z,
                 int& menosFallos, std::vector<CComprobacion>& guardada, CEvaluacionCandidato& r) {
  const bool cumple = CumpleLista(lista);
  const int fallos = NumNoCumple(lista);
  if (cumple || menosFallos < 0 || fallos < menosFallos) {
    menosFallos = fallos;
    guardada = lista;
    r.redoInfe = x.linea;
    r.redoInfeZ = z.linea;
    r.pesoAcero = x.peso + z.peso;
  }
  return cumple;
}

// The chooser's arrangements for `area` (cm2) on a base `ancho` wide, lightest first.

}  // namespace

CEvaluadorZapata::CEvaluadorZapata(CDatosDimension datos)
    : datos_(std::move(datos)), cotas_(datos_) {
  zapata_.h_4 = ComoCampo(datos_.h_4);
  zapata_.a_1 = ComoCampo(datos_.a_1);
  zapata_.b_1 = ComoCampo(datos_.b_1);
  zapata_.h_2 = ComoCampo(datos_.h_2);
  zapata_.rec = ComoCampo(datos_.rec);
  zapata_.hipotesis = CProbZap::HipotesisDeMatriz(datos_.matHipNMV);
  zapata_.redoSupe = datos_.redoSupe;
  zapata_.redoInfeZ = datos_.redoInfeZ;
  alturaTierra_ = std::max(0.0f, LeeNumeroSingle(datos_.h_2).value_or(0));
}

CEvaluadorZapata::~CEvaluadorZapata() = default;

std::string CEvaluadorZapata::TextoMedida(float metros) { return TextoGeneral(metros); }

const std::vector<std::optional<double>>& CEvaluadorZapata::DiametrosLineas(
    const Cdiametro& diametros) {
  // Known by its texts, which are what a line reads: the combinations' problems bring catalogues
  // of their own, equal to the first.
  bool igual = refGenerLineas_ == diametros.GetRefGener() &&
               static_cast<std::size_t>(diametros.GetIndiMax()) == refsLineas_.size();
  for (std::int32_t k = diametros.GetIndiMin(); igual && k <= diametros.GetIndiMax(); ++k)
    igual = refsLineas_[static_cast<std::size_t>(k - 1)] == diametros.GetDiamRefer(k);
  if (!igual) {
    refGenerLineas_ = diametros.GetRefGener();
    refsLineas_.clear();
    diametrosLineas_.clear();
    for (std::int32_t k = diametros.GetIndiMin(); k <= diametros.GetIndiMax(); ++k) {
      refsLineas_.push_back(diametros.GetDiamRefer(k));
      diametrosLineas_.push_back(DiametroLineaArmado(diametros, k));
    }
  }
  return diametrosLineas_;
}

float CEvaluadorZapata::ComoVentana(float metros) {
  // A search asks for a few hundred lengths; any other caller keeps the memory as bounded.
  constexpr std::size_t kMaximo = 1 << 14;
  if (medidas_.size() >= kMaximo) medidas_.clear();
  const auto [medida, nueva] = medidas_.try_emplace(std::bit_cast<std::uint32_t>(metros), 0.0f);
  if (nueva) medida->second = ComoCampo(TextoMedida(metros));
  return medida->second;
}

double CEvaluadorZapata::PesoLinea(int numBarras, double diametro, double a, double recub) {
  const double area = std::numbers::pi * diametro * diametro / 4 / 1e6;  // m2
  return numBarras * area * std::max(0.0, a - 2 * recub) * kDensidadAcero;
}

double CEvaluadorZapata::PesoArea(double area, double a, double recub) {
  return area / 1e4 * std::max(0.0, a - 2 * recub) * kDensidadAcero;
}

void CEvaluadorZapata::Resume(const std::vector<CComprobacion>& lista,
                              std::optional<IdComprobacion>& gobierna, double& utilizacion,
                              std::optional<IdComprobacion>& falla) {
  gobierna.reset();
  falla.reset();
  utilizacion = 0;
  bool hay = false;
  for (const CComprobacion& c : lista) {
    if (c.id == IdComprobacion::Veredicto) continue;
    if (!falla && c.estado == EstadoComprobacion::NoCumple) falla = c.id;
    // A check that does not apply (the rigidity of a flexible footing, designed by bending)
    // governs nothing.
    if (c.estado == EstadoComprobacion::NoAplica) continue;
    const std::optional<double> u = c.UtilizacionPropia();
    if (u && (!hay || *u > utilizacion)) {
      gobierna = c.id;
      utilizacion = *u;
      hay = true;
    }
  }
}

CEvaluacionCandidato CEvaluadorZapata::Evalua(float a, float b, float h) {
  return EvaluaCandidato(a, b, h, false);
}

CEvaluacionCandidato CEvaluadorZapata::EvaluaSiCumple(float a, float b, float h) {
  return EvaluaCandidato(a, b, h, true);
}

CEvaluacionCandidato CEvaluadorZapata::EvaluaCandidato(float a, float b, float h,
                                                       bool soloSiCumple) {
  const CSilencioMensajes silencio;
  // The quick answer reads states, values and ids: no sentence is formed for it.
  std::optional<CSinTextosComprobaciones> sinTextos;
  if (soloSiCumple) sinTextos.emplace();
  CEvaluacionCandidato r;
  lista_.clear();
  // The sizes as the window would show them and read them back.
  zapata_.a = ComoVentana(a);
  zapata_.b = ComoVentana(b);
  zapata_.h = ComoVentana(h);
  if (datos_.acciones.HayCasos()) return EvaluaCombinaciones(soloSiCumple);
  // One problem for every candidate, its footing built again in place.
  CProbZap& prob = prob_;
  if (!prob.ReplanteaDesdeDatos(zapata_)) return r;
  r.valida = true;
  r.volumenExcavacion = static_cast<double>(a) * b * (h + alturaTierra_);
  // The footing's own classification, as the checks' inputs take it: a flexible one the search
  // refuses needs no more.
  r.rigida = prob.GetZapata()->GetEsRigida();
  if (!r.rigida && !datos_.evaluaFlexibles) {
    r.falla = IdComprobacion::Rigidez;
    return r;
  }
  const std::unique_ptr<CElem2D> elem = prob.TomaElemTerreno();
  CEntradaComprobaciones e = CEntradaComprobaciones::DeProblema(prob, *elem);
  // A bar line across z given by the user is kept; otherwise it is chosen for each line along
  // x, on which it lies.
  const bool zDada = datos_.redoInfeZ.find_first_not_of(" \t") != std::string::npos;
  // Only where the bars along x change nothing but their own checks is the rest formed once;
  // otherwise (a bending design, a tie across z resting on them) the problem takes each line.
  const bool aparte = BarrasAparte(e) && zDada;
  std::vector<CComprobacion> lista;
  if (aparte) lista = ComprobacionesSinArmado(e, datos_.parametros);
  const std::size_t numSinArmado = lista.size();
  // The soil by its parameters does not depend on the bars: judged once per candidate.
  const CCalculoTerreno terreno =
      CalculaTerrenoProblema(prob, *elem, datos_.terreno, datos_.parametros);
  const auto conTerreno = [&](std::vector<CComprobacion> l) {
    AnyadeComprobacionesTerreno(l, terreno, datos_.terreno);
    return l;
  };

  // What fails without bars and no bars can turn fails with every pair of lines: a pair that
  // fails only that is the one that fails least, and the search stops at it.
  int cotaFallos = 0;
  {
    // The verdict is no failure of its own: the list goes without it.
    const std::vector<CComprobacion> sinBarras =
        conTerreno(ComprobacionesComunes(e, datos_.parametros));
    cotaFallos = FallosDeTodas(sinBarras, !cotas_.AnclanEsperas(zapata_.h));
    if (soloSiCumple && cotaFallos > 0) {
      const auto sinRemedio =
          std::find_if(sinBarras.begin(), sinBarras.end(),
                       [](const CComprobacion& k) { return FallaSinRemedio(k, true); });
      r.falla = sinRemedio != sinBarras.end() ? sinRemedio->id : IdComprobacion::AnclajeEsperas;
      return r;
    }
  }

  // The chooser's arrangements for the area the checks ask for, as the bar-layout dialog asks.
  std::shared_ptr<const Cdiametro> diametros;
  float ancho = 0, alto = 0, recub = 0;
  prob.GetDatosZapata(diametros, ancho, alto, recub);
  const double areaX = AreaInferiorRequerida(e, datos_.parametros);
  std::vector<CArreglo> arreglos =
      Arreglos(areaX, diametros, DiametrosLineas(*diametros), ancho, recub, e.a);
  // The chooser offers lines up to 1 % short of the area, which the area checks refuse. A rigid
  // footing asks the same area of any line, so the quick answer passes them over: the first pair
  // that complies stays the first, and what it says of a failing one names a check that fails.
  const bool saltaCortas = soloSiCumple && e.rigida;
  std::optional<IdComprobacion> saltada;
  // No bars can mend a soil or stability failure: the lightest line then shows what fails.
  if (aparte && NumNoCumple(conTerreno(lista)) > 0 && !arreglos.empty()) arreglos.resize(1);
  if (arreglos.empty()) arreglos.emplace_back();

  CArreglo dadaZ;
  dadaZ.linea = datos_.redoInfeZ;
  if (zDada && CEntradaComprobaciones::LeeLineaBarras(dadaZ.linea, dadaZ.numBarras, dadaZ.diametro))
    dadaZ.peso = PesoLinea(dadaZ.numBarras, dadaZ.diametro, e.b, e.recub);
  int menosFallos = -1;
  bool cumple = false;
  // The inputs with the line along x of the loop and no line across z: each line across z
  // then changes only what is read of it.
  CEntradaComprobaciones conX;
  for (const CArreglo& c : arreglos) {
    if (saltaCortas && !CubreArea(c.numBarras, c.diametro, areaX)) {
      saltada = IdComprobacion::ArmaduraInferior;
      continue;
    }
    std::vector<CArreglo> arreglosZ;
    // Across z only the chooser's lines are passed over, on the area asked with this line.
    double areaZ = 0;
    bool saltaCortasZ = false;
    if (aparte) {
      lista.resize(numSinArmado);
      e.numBarras = c.numBarras;
      e.diametro = c.diametro;
      CompletaComprobaciones(lista, e, datos_.parametros);
      arreglosZ = {dadaZ};
    } else if (zDada) {
      arreglosZ = {dadaZ};
    } else {
      // The area across z the checks ask with this line along x under it.
      prob.CambiaArmado(c.linea, datos_.redoSupe, "");
      // Only the bars changed: the rest of the inputs is the candidate's.
      conX = e;
      conX.LeeArmado(prob);
      areaZ = AreaInferiorZRequerida(conX, datos_.parametros);
      arreglosZ = Arreglos(areaZ, diametros, DiametrosLineas(*diametros), e.a, recub, e.b);
      saltaCortasZ = saltaCortas;
      if (arreglosZ.size() > kArreglosZ) arreglosZ.resize(kArreglosZ);
      if (arreglosZ.empty()) arreglosZ.emplace_back();
    }
    for (const CArreglo& z : arreglosZ) {
      if (saltaCortasZ && !CubreArea(z.numBarras, z.diametro, areaZ)) {
        saltada = saltada.value_or(IdComprobacion::ArmaduraInferiorZ);
        continue;
      }
      if (!aparte && zDada) {
        prob.CambiaArmado(c.linea, datos_.redoSupe, z.linea);
        conX = e;
        conX.LeeArmado(prob);
        lista = ComprobacionesConVeredicto(conX, datos_.parametros);
      } else if (!aparte) {
        prob.CambiaArmadoZ(z.linea);
        conX.LeeLineaZ(prob.GetZapata()->GetLineaRedondos(2), prob.GetHayCargasT());
        lista = ComprobacionesConVeredicto(conX, datos_.parametros);
      }
      // The soil by its parameters judged on a copy: the loop keeps the first part of `lista`.
      std::vector<CComprobacion> juzgada;
      if (datos_.terreno.PorParametros()) juzgada = conTerreno(lista);
      const std::vector<CComprobacion>& vista = datos_.terreno.PorParametros() ? juzgada : lista;
      cumple = AnotaPareja(vista, c, z, menosFallos, lista_, r);
      if (cumple || menosFallos == cotaFallos) break;
    }
    if (cumple || menosFallos == cotaFallos) break;
  }
  r.cumple = CumpleLista(lista_);
  Resume(lista_, r.gobierna, r.utilizacion, r.falla);
  if (menosFallos < 0) r.falla = saltada;  // every pair passed over
  return r;
}

// As Evalua, each candidate judged on the combinations; the bar lines only change the inputs.
CEvaluacionCandidato CEvaluadorZapata::EvaluaCombinaciones(bool soloSiCumple) {
  CEvaluacionCandidato r;
  CDatosZapata datos = zapata_;
  datos.redoInfe.clear();
  CCalculoCombinaciones calculo;
  if (!calculo.Prepara(datos, datos_.acciones, datos_.parametros)) return r;
  r.valida = true;
  r.volumenExcavacion = static_cast<double>(zapata_.a) * zapata_.b * (zapata_.h + alturaTierra_);
  r.rigida = calculo.GetRigida();
  if (!r.rigida && !datos_.evaluaFlexibles) {
    r.falla = IdComprobacion::Rigidez;
    return r;
  }
  std::shared_ptr<const Cdiametro> diametros;
  float ancho = 0, alto = 0, recub = 0;
  calculo.GetDatosZapata(diametros, ancho, alto, recub);
  const CEntradaComprobaciones& e = calculo.GetEntrada();
  const double areaX = calculo.AreaInferiorRequerida();
  std::vector<CArreglo> arreglos =
      Arreglos(areaX, diametros, DiametrosLineas(*diametros), ancho, recub, e.a);
  if (arreglos.empty()) arreglos.emplace_back();
  // As for direct hypotheses: a line short of a rigid footing's area fails the combination that
  // asks most.
  const bool saltaCortas = soloSiCumple && r.rigida;
  std::optional<IdComprobacion> saltada;
  const bool zDada = datos_.redoInfeZ.find_first_not_of(" \t") != std::string::npos;
  CArreglo dadaZ;
  dadaZ.linea = datos_.redoInfeZ;
  if (zDada && CEntradaComprobaciones::LeeLineaBarras(dadaZ.linea, dadaZ.numBarras, dadaZ.diametro))
    dadaZ.peso = PesoLinea(dadaZ.numBarras, dadaZ.diametro, e.b, e.recub);
  // The soil by its parameters does not depend on the bars: judged once per candidate.
  const CCalculoTerreno terreno = calculo.Terreno(datos_.terreno, datos_.parametros);
  // A failure no bar line can mend (the soil, stability, rigidity, the pedestal on the footing,
  // the depth) shows without bars already, and bars only take depth from it: the candidate is
  // refused on this one set-up instead of one per pair of lines.
  // The same failures, and the starters' anchorage, which bars only shorten, fail with every
  // pair of lines: a pair that fails only those fails least, and the search stops at it.
  int cotaFallos = 0;
  {
    std::vector<CComprobacion> sinBarras = calculo.Comprobaciones();
    AnyadeComprobacionesTerreno(sinBarras, terreno, datos_.terreno);
    const bool esperas = !cotas_.AnclanEsperas(zapata_.h);
    cotaFallos = FallosDeTodas(sinBarras, esperas);
    const auto sinRemedio =
        std::find_if(sinBarras.begin(), sinBarras.end(),
                     [&](const CComprobacion& k) { return FallaSinRemedio(k, soloSiCumple); });
    if (sinRemedio != sinBarras.end() || (soloSiCumple && esperas)) {
      const IdComprobacion falla =
          sinRemedio != sinBarras.end() ? sinRemedio->id : IdComprobacion::AnclajeEsperas;
      lista_ = std::move(sinBarras);
      r.redoInfe = arreglos.front().linea;
      r.redoInfeZ = zDada ? dadaZ.linea : std::string();
      Resume(lista_, r.gobierna, r.utilizacion, r.falla);
      // What fails is what no bars mend, not the bars this set-up leaves out.
      r.falla = falla;
      return r;
    }
  }
  // Each pair of lines is judged with the combinations' problems holding both: the depths of the
  // ties across z depend on the bars along x, so no line is judged on figures found without it.
  // The set-up stays; only the bars change (CCalculoCombinaciones::CambiaArmado).
  const auto juzgaLista = [&](std::vector<CComprobacion>& lista) {
    lista = calculo.Comprobaciones();
    AnyadeComprobacionesTerreno(lista, terreno, datos_.terreno);
  };
  const double a = e.a, b = e.b;
  int menosFallos = -1;
  bool cumple = false;
  for (const CArreglo& c : arreglos) {
    if (saltaCortas && !CubreArea(c.numBarras, c.diametro, areaX)) {
      saltada = IdComprobacion::ArmaduraInferior;
      continue;
    }
    std::vector<CArreglo> arreglosZ;
    std::vector<CComprobacion> lista;
    double areaZ = 0;
    if (zDada) {
      arreglosZ = {dadaZ};
    } else {
      // The area across z the checks ask with this line along x under it.
      if (!calculo.CambiaArmado(c.linea, datos.redoSupe, "")) continue;
      juzgaLista(lista);
      const CComprobacion* filaZ = BuscaId(lista, IdComprobacion::ArmaduraInferiorZ);
      areaZ = filaZ != nullptr ? filaZ->limite.value_or(0) : 0;
      arreglosZ = Arreglos(areaZ, diametros, DiametrosLineas(*diametros), a, recub, b);
      if (arreglosZ.size() > kArreglosZ) arreglosZ.resize(kArreglosZ);
      if (arreglosZ.empty()) arreglosZ.emplace_back();
    }
    bool deBarras = true;
    for (const CArreglo& z : arreglosZ) {
      if (saltaCortas && !zDada && !CubreArea(z.numBarras, z.diametro, areaZ)) {
        saltada = saltada.value_or(IdComprobacion::ArmaduraInferiorZ);
        continue;
      }
      if (zDada) {
        if (!calculo.CambiaArmado(c.linea, datos.redoSupe, z.linea)) continue;
      } else {
        // The line along x is the one set above; only the line across z changes.
        calculo.CambiaArmadoZ(z.linea);
      }
      juzgaLista(lista);
      cumple = AnotaPareja(lista, c, z, menosFallos, lista_, r);
      if (cumple || menosFallos == cotaFallos) break;
      // No bars can mend a soil or stability failure: the lightest lines then show what fails.
      deBarras = std::any_of(lista.begin(), lista.end(), [](const CComprobacion& k) {
        return k.estado == EstadoComprobacion::NoCumple && k.id != IdComprobacion::Veredicto &&
               ArreglanBarras(k.id);
      });
      if (!deBarras) break;
    }
    if (cumple || !deBarras || menosFallos == cotaFallos) break;
  }
  r.cumple = CumpleLista(lista_);
  Resume(lista_, r.gobierna, r.utilizacion, r.falla);
  if (menosFallos < 0) r.falla = saltada;  // every pair passed over
  return r;
}

}  // namespace talvero
