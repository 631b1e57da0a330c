// SPDX-License-Identifier: GPL-3.0-or-later
// Footing problem: set-up, load assembly, overturning, strut-and-tie values, output and drawing.
#include "footing/CProbZap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

#include "drawing/CCuadro3D.h"
#include "drawing/ICuadro.h"
#include "footing/CDatosZapata.h"
#include "footing/CZapata.h"
#include "footing/Cmateria.h"
#include "loads/CCargaPunt.h"
#include "loads/CElem2D.h"
#include "loads/CPresionBiaxial.h"
#include "rebar/Cdiametro.h"
#include "sheets/IHojaDat.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"
#include "solid/CPieza3D.h"

namespace talvero {

namespace {

bool Finito(float valor) { return std::isfinite(valor); }

std::string Nombre(const char* prefijo, std::int32_t numHipo, const char* sufijo = "") {
  return prefijo + std::to_string(numHipo) + sufijo;
}

}  // namespace

CProbZap::CProbZap() = default;
CProbZap::~CProbZap() = default;

bool CProbZap::IniDesdeHoja(IHojaDat* hojaDatI, const CMatriz& matHipNMV,
                            const std::string& sArmaymenos, const std::string& sArmaymas,
                            const std::string& sArmaZ) {
  // The window's materials and factors are always the defaults; a kept footing keeps its sizes.
  CDatosZapata datos;
  if (hojaDatI == nullptr) {
    VERIFICA(zapata_ != nullptr, "sin hoja no hay zapata que conservar");
    datos.a = datos_.a, datos.b = datos_.b, datos.h = datos_.h;
    datos.a_1 = datos_.a_1, datos.b_1 = datos_.b_1, datos.h_4 = datos_.h_4;
    datos.h_2 = datos_.h_2, datos.rec = datos_.rec;
  }
  datos.hipotesis = HipotesisDeMatriz(matHipNMV);
  datos.redoInfe = sArmaymenos;
  datos.redoSupe = sArmaymas;
  datos.redoInfeZ = sArmaZ;
  std::unique_ptr<CZapata> zapata;
  if (hojaDatI != nullptr) {
    zapata = std::make_unique<CZapata>();
    zapata->LeeMedidas(*hojaDatI, datos);
  }
  return Plantea(std::move(datos), std::move(zapata));
}

std::vector<CCargaHipotesis> CProbZap::HipotesisDeMatriz(const CMatriz& matHipNMV) {
  // A matrix of three columns has no loads about x.
  const int columnas = std::clamp(matHipNMV.Fin2(), 3, kColVT);
  std::vector<CCargaHipotesis> hipotesis;
  for (int i = 1; i <= matHipNMV.Fin1(); ++i) {
    float c[kColVT] = {};
    for (int j = 1; j <= columnas; ++j) c[j - 1] = matHipNMV(i, j);
    hipotesis.push_back({c[0], c[1], c[2], c[3], c[4]});
  }
  return hipotesis;
}

bool CProbZap::IniDesdeDatos(const CDatosZapata& datos) {
  return Plantea(datos, std::make_unique<CZapata>());
}

bool CProbZap::ReplanteaDesdeDatos(const CDatosZapata& datos) {
  std::unique_ptr<CZapata> zapata = std::move(zapata_);
  if (zapata == nullptr) return IniDesdeDatos(datos);
  return Plantea(datos, std::move(zapata), true);
}

bool CProbZap::Plantea(CDatosZapata datos, std::unique_ptr<CZapata> nueva, bool rehace) {
  datos_ = std::move(datos);
  nombre_ = "Prob-Zapata";
  // The materials are set up in place: a kept footing shares them and finds its volumes by the
  // identity of these very objects.
  if (!hormigon_) hormigon_ = std::make_shared<Cmateria>();
  if (!tierra_) tierra_ = std::make_shared<Cmateria>();
  *hormigon_ = datos_.hormigon;
  *tierra_ = datos_.tierra;
  // Always the same catalogue, which nothing changes once made.
  if (!diametros_) {
    diametros_ = std::make_shared<Cdiametro>();
    diametros_->Ini("Euro", "m", false, false);
  }
  coefPP_ = datos_.coefPP;
  coefSC_ = datos_.coefSC;
  for (const Cmateria* m : {hormigon_.get(), tierra_.get()})
    if (!m->GetPropDefinida(2) || !(m->GetPropMateria(2) > 0) || !Finito(m->GetPropMateria(2))) {
      zapata_.reset();
      Mensaje(Icono::Error, "Peso por volumen no válido del material " + m->GetNombre());
      return false;
    }
  return CreaZapata(std::move(nueva), rehace);
}

bool CProbZap::CreaZapata(std::unique_ptr<CZapata> nueva, bool rehace) {
  elemInicio_.reset();
  if (nueva == nullptr) {
    VERIFICA(zapata_ != nullptr, "sin hoja no hay zapata que conservar");
    zapata_->BorraArma();
  } else {
    zapata_.reset();
    nueva->IniIni(diametros_, hormigon_, tierra_);
    if (!(rehace ? nueva->RehaceDesdeDatos(datos_) : nueva->IniDesdeDatos(datos_))) {
      Mensaje(Icono::Error, "Error al crear la zapata.");
      return false;
    }
    zapata_ = std::move(nueva);
  }
  // Checked on a kept footing too: the loads are new.
  if (!ResultadosFinitos(&elemInicio_)) {
    zapata_.reset();
    Mensaje(Icono::Error, "Datos fuera de rango.");
    Mensaje(Icono::Error, "Error al crear la zapata.");
    return false;
  }
  PonArmado();
  return true;
}

void CProbZap::PonArmado() {
  zapata_->AnyadeArmadura(datos_.redoSupe, 1);
  zapata_->AnyadeArmadura(datos_.redoInfe, 0);
  zapata_->AnyadeArmadura(datos_.redoInfeZ, 2);
}

void CProbZap::CambiaArmado(const std::string& redoInfe, const std::string& redoSupe,
                            const std::string& redoInfeZ) {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  datos_.redoInfe = redoInfe;
  datos_.redoSupe = redoSupe;
  datos_.redoInfeZ = redoInfeZ;
  // The bars enter none of the values the set-up checked: the footing and its loads stand.
  zapata_->BorraArma();
  PonArmado();
}

void CProbZap::CambiaArmadoZ(const std::string& redoInfeZ) {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  datos_.redoInfeZ = redoInfeZ;
  zapata_->BorraArmaZ();
  zapata_->AnyadeArmadura(datos_.redoInfeZ, 2);
}

bool CProbZap::GetTirantesZFinitos() const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  for (std::int32_t n = 1; n <= NumHipotesis(); ++n)
    if (!TirantesZFinitos(n)) return false;
  return true;
}

bool CProbZap::TirantesZFinitos(std::int32_t numHipo) const {
  const CBielasTirantes& z = BielasZ(numHipo);
  for (float valor :
       {z.lado1.R, z.lado1.c, z.lado1.T, z.lado1.A, z.lado2.R, z.lado2.c, z.lado2.T, z.lado2.A})
    if (!Finito(valor)) return false;
  return true;
}

// Every value the problem derives from its footing and loads is computed once here, so that
// absurd magnitudes are refused at set-up instead of reaching a field or the report.
bool CProbZap::ResultadosFinitos(std::unique_ptr<CElem2D>* guarda) {
  const CZapata& z = *zapata_;
  // The pedestal's turn leaves its top off the axis by a rounding error that grows with its
  // height; beyond the tolerance the overhangs and the moved loads mean nothing.
  if (!z.GetPilastraCentrada()) return false;
  resultantesZ_.clear();
  bielasZ_.clear();
  pesoPlano_.reset();
  pesoBiaxial_ = {};
  const float a = z.GetLargoX();
  const float b = z.GetLargoZ();
  for (float valor :
       {a, b, z.GetCantoY(), z.GetCantoYSinRecub(), z.GetVolumenHormigon(), z.GetVolumenTierra(),
        z.GetPesoHormigon(), z.GetPesoPilastra(), z.GetPesoTierra(),
        z.GetPesoHormigon() + z.GetPesoTierra(), z.GetVueloX(), z.GetVueloZ(), GetArea18()})
    if (!Finito(valor)) return false;
  const CPieza3D* base = z.GetPieza("Base");
  if (base == nullptr || !CElem2D::CaraInferiorValida(*base)) return false;

  auto elem2d = ElemSinCargas();
  comun_ = ComunCargas(*elem2d);
  const CComunCargas& comun = comun_;
  // Every load case once: the element, the pressures and the outputs take them from here.
  cargas_.assign(static_cast<std::size_t>(NumHipotesis()), {});
  for (std::int32_t tipo = 0; tipo <= 2; ++tipo)
    for (std::int32_t n = 1; n <= NumHipotesis(); ++n) {
      float f[6];
      CCargaPunt& carga = cargas_[static_cast<std::size_t>(n - 1)][tipo];
      carga = CargaCompleta(comun, n, tipo);
      carga.GetValorEsfuerzos(f[0], f[1], f[2], f[3], f[4], f[5]);
      for (float valor : f)
        if (!Finito(valor)) return false;
    }
  AnyadeCargas(*elem2d, comun);
  presiones_.resize(static_cast<std::size_t>(NumHipotesis()));
  bielasX_.resize(static_cast<std::size_t>(NumHipotesis()));
  for (std::int32_t n = 1; n <= NumHipotesis(); ++n) {
    // A hypothesis equal to an earlier one (the window's empty ones) has its figures, found and
    // checked already.
    if (const std::int32_t igual = GetHipotesisIgual(n); igual != 0) {
      presiones_[static_cast<std::size_t>(n - 1)] = presiones_[static_cast<std::size_t>(igual - 1)];
      bielasX_[static_cast<std::size_t>(n - 1)] = bielasX_[static_cast<std::size_t>(igual - 1)];
      continue;
    }
    for (std::int32_t tipo = 0; tipo <= 2; ++tipo) {
      CPresionCaso& caso = presiones_[static_cast<std::size_t>(n - 1)][tipo];
      if (tipo == 0 && n > 1)
        caso = presiones_[0][0];  // the self-weight, as in the first
      else
        caso.equilibrio = PresionBiaxial(comun, n, tipo, caso.presion, caso.fy, caso.mz, caso.mx);
    }
    float s1, x1, s2, x2;
    elem2d->GetTensiones1DX(GetRefHipo(n, 1), s1, x1, s2, x2, false);
    const CBielasTirantes& x = bielasX_[static_cast<std::size_t>(n - 1)] =
        GetEsBiaxial(n) ? BielasBiaxiales(n, Direccion::X) : BielasPlanas(*elem2d, n);
    for (float valor :
         {s1, x1, s2, x2, elem2d->GetPorcenComprimido(x1, x2), GetVuelco(*elem2d, GetRefHipo(n, 1)),
          x.lado1.R, x.lado1.c, x.lado1.T, x.lado1.A, x.lado2.R, x.lado2.c, x.lado2.T, x.lado2.A})
      if (!Finito(valor)) return false;
    if (!TirantesZFinitos(n)) return false;
    const CPresionCaso& caso = presiones_[static_cast<std::size_t>(n - 1)][1];
    if (!Finito(caso.presion.GetCoefVuelcoX(caso.fy, caso.mx)) ||
        !Finito(FuerzaHorizontal(comun, n, 1)))
      return false;
  }
  if (guarda != nullptr) *guarda = std::move(elem2d);
  return true;
}

std::int32_t CProbZap::GetHipotesisIgual(std::int32_t numHipo) const {
  const auto bits = [](const CCargaHipotesis& c) {
    return std::array<std::uint32_t, 5>{
        std::bit_cast<std::uint32_t>(c.N), std::bit_cast<std::uint32_t>(c.M),
        std::bit_cast<std::uint32_t>(c.V), std::bit_cast<std::uint32_t>(c.MT),
        std::bit_cast<std::uint32_t>(c.VT)};
  };
  const auto propia = bits(Hipotesis(numHipo));
  for (std::int32_t m = 1; m < numHipo; ++m)
    if (bits(Hipotesis(m)) == propia) return m;
  return 0;
}

bool CProbZap::LetCoeficientes(float coefPP, float coefSC) {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  coefPP_ = datos_.coefPP = coefPP;
  coefSC_ = datos_.coefSC = coefSC;
  elemInicio_.reset();
  if (ResultadosFinitos(&elemInicio_)) return true;
  zapata_.reset();
  Mensaje(Icono::Error, "Datos fuera de rango.");
  return false;
}

std::unique_ptr<CElem2D> CProbZap::TomaElemTerreno() {
  if (elemInicio_) return std::move(elemInicio_);
  return CreaElemTerreno();
}

bool CProbZap::GetHayCargas() const {
  for (const CCargaHipotesis& c : datos_.hipotesis)
    if (c.N != 0 || c.M != 0 || c.V != 0 || c.MT != 0 || c.VT != 0) return true;
  return false;
}

bool CProbZap::GetHayCargasT() const {
  for (std::int32_t n = 1; n <= NumHipotesis(); ++n)
    if (GetEsBiaxial(n)) return true;
  return false;
}

bool CProbZap::GetHayDosDirecciones() const {
  return GetHayCargasT() || (zapata_ && !zapata_->GetLineaRedondos(2).empty());
}

bool CProbZap::GetEsBiaxial(std::int32_t numHipo) const {
  if (datos_.hipotesis.empty()) return false;  // not set up yet
  const CCargaHipotesis& c = Hipotesis(numHipo);
  return c.MT != 0 || c.VT != 0;
}

bool CProbZap::GetDatosZapata(std::shared_ptr<const Cdiametro>& diametros, float& ancho,
                              float& alto, float& recub) const {
  if (!zapata_) return false;
  diametros = diametros_;
  ancho = zapata_->GetLargoZ();
  alto = zapata_->GetCantoY();
  recub = zapata_->GetRecubArma();
  return true;
}

std::string CProbZap::GetRefHipo(std::int32_t numHipo, std::int32_t tipoCarga) {
  static constexpr std::string_view kPrefijos[] = {"PP", "PPySC", "CoefPPySC"};
  VERIFICA(tipoCarga >= 0 && tipoCarga <= 2, "modo de carga no válido");
  VERIFICA(numHipo >= 0, "número de hipótesis no válido");
  // Built by hand: this runs for every load case of every result written.
  const std::string_view prefijo = kPrefijos[tipoCarga];
  if (numHipo > 99) return std::string(prefijo) + std::to_string(numHipo);
  char ref[16];
  prefijo.copy(ref, prefijo.size());
  ref[prefijo.size()] = static_cast<char>('0' + numHipo / 10);
  ref[prefijo.size() + 1] = static_cast<char>('0' + numHipo % 10);
  return std::string(ref, prefijo.size() + 2);
}

std::unique_ptr<CElem2D> CProbZap::CreaElemTerreno() const {
  auto elem2d = ElemSinCargas();
  AnyadeCargas(*elem2d, ComunCargas(*elem2d));
  return elem2d;
}

std::unique_ptr<CElem2D> CProbZap::ElemSinCargas() const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  const CPieza3D* base = zapata_->GetPieza("Base");
  VERIFICA(base != nullptr, "la zapata no tiene base");
  auto elem2d = std::make_unique<CElem2D>();
  elem2d->IniPorPieza(*base, 0);
  elem2d->InsertarNudoCentro(1);
  return elem2d;
}

void CProbZap::AnyadeCargas(CElem2D& elem2d, const CComunCargas& comun) const {
  // A new centre node, and one reference per hypothesis and kind of load (GetRefHipo gives each
  // pair its own, apart from case too): no load can meet an earlier one of its name, so none is
  // looked up.
  VERIFICA(!elem2d.GetHayCargasNudoCentro(), "el nudo central ya tiene cargas");
  elem2d.ReservaCargasNudoCentro(3 * static_cast<std::size_t>(NumHipotesis()));
  for (std::int32_t tipoCarga = 0; tipoCarga <= 2; ++tipoCarga)
    for (std::int32_t numHipo = 1; numHipo <= NumHipotesis(); ++numHipo)
      elem2d.InsertarCargaNuevaEnNudoCentro(GetRefHipo(numHipo, tipoCarga),
                                            CargaDeHipotesis(comun, numHipo, tipoCarga));
}

CProbZap::CComunCargas CProbZap::ComunCargas(const CElem2D& elem2d) const {
  CComunCargas comun{};
  float xTop, zTop;
  zapata_->GetCoorPtoFin3D("Pilastra", xTop, comun.yTop, zTop);
  // The pedestal stands on the base's axis; its turned top misses it only by the rounding of the
  // 90° turn, which would put a spurious moment x·N into every case (and an enormous overturning
  // coefficient into an axial-only one): the cases take the top on the axis.
  VERIFICA(zapata_->GetPilastraCentrada(), "pilastra no centrada");
  elem2d.GetCoorXYZPtoMedio(comun.xC, comun.yC, comun.zC);
  comun.pesoTotal = zapata_->GetPesoHormigon() + zapata_->GetPesoTierra();
  comun.pesoPilastra = zapata_->GetPesoPilastra();
  return comun;
}

CCargaPunt CProbZap::CargaDeHipotesis(const CComunCargas& comun, std::int32_t numHipo,
                                      std::int32_t tipoCarga) const {
  CCargaPunt carga = Carga(comun, numHipo, tipoCarga);
  // The element takes the loads in its x-y plane; the rest is the biaxial pressures' business.
  carga.LetAnyadeEsfu(CCargaPunt::kFz, -carga.GetValorEsfuerzo(CCargaPunt::kFz));
  carga.LetAnyadeEsfu(CCargaPunt::kMx, -carga.GetValorEsfuerzo(CCargaPunt::kMx));
  return carga;
}

CCargaPunt CProbZap::Carga(const CComunCargas& comun, std::int32_t numHipo,
                           std::int32_t tipoCarga) const {
  if (&comun != &comun_) return CargaCompleta(comun, numHipo, tipoCarga);
  VERIFICA(numHipo >= 1 && static_cast<std::size_t>(numHipo) <= cargas_.size() && tipoCarga >= 0 &&
               tipoCarga <= 2,
           "caso de carga inexistente");
  return cargas_[static_cast<std::size_t>(numHipo - 1)][tipoCarga];
}

CCargaPunt CProbZap::CargaCompleta(const CComunCargas& comun, std::int32_t numHipo,
                                   std::int32_t tipoCarga) const {
  const float xTop = 0, yTop = comun.yTop, zTop = 0;
  const float xC = comun.xC, yC = comun.yC, zC = comun.zC;
  const float pesoTotal = comun.pesoTotal;
  const CCargaHipotesis& h = Hipotesis(numHipo);
  // Sign rule: a positive V and M raise the pressure at the +x edge, a positive VT and MT at the
  // +z edge. The load cases hold MT as they hold M (-10 x the t·m typed), and a moment about +x in
  // the model's right-handed axes raises +z, so the model takes it with its sign turned.
  const float n = h.N, m = h.M, v = h.V, mt = -h.MT, vt = h.VT;
  CCargaPunt carga;
  switch (tipoCarga) {
    case 0:
      carga.Ini(0, -(pesoTotal - comun.pesoPilastra), 0, 0, 0, 0);
      break;
    case 1:
      carga.Ini(v, n, vt, mt, 0, m);
      carga.TrasladaEsfuerzos(xTop, yTop, zTop, xC, yC, zC);
      carga.LetAnyadeEsfu(CCargaPunt::kFy, -pesoTotal);
      break;
    case 2:
      carga.Ini(v * coefSC_, n * coefSC_, vt * coefSC_, mt * coefSC_, 0, m * coefSC_);
      carga.TrasladaEsfuerzos(xTop, yTop, zTop, xC, yC, zC);
      carga.LetAnyadeEsfu(CCargaPunt::kFy, -pesoTotal * coefPP_);
      break;
    default:
      VERIFICA(false, "modo de carga no válido");
  }
  return carga;
}

float CProbZap::GetVuelco(const CElem2D& elem2d, const std::string& sName) const {
  float fy, mz;
  elem2d.GetEsfuerzosPtoMedio(sName, fy, mz);
  if (mz == 0) return 0;
  return static_cast<float>(static_cast<double>(zapata_->GetLargoX() * fy) * 0.5 / mz);
}

CBielasTirantes CProbZap::GetBielasTirantes(std::int32_t numHipo, Direccion direccion) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  VERIFICA(numHipo >= 1 && numHipo <= NumHipotesis(), "hipótesis inexistente");
  if (direccion == Direccion::Z) return BielasZ(numHipo);
  return bielasX_[static_cast<std::size_t>(numHipo - 1)];
}

// The area of a tie of tension t (kN) at the design stress, in cm2.
float CProbZap::AreaTirante(float t) {
  return static_cast<float>(t * 1000.0 / kTensionTirante / 100.0);
}

CBielasTirantes CProbZap::BielasPlanas(const CElem2D& elem2d, std::int32_t numHipo) const {
  float rf1, xf1, rf2, xf2;
  elem2d.GetResultantes1DX(GetRefHipo(numHipo, 2), rf1, xf1, rf2, xf2, false);
  if (!pesoPlano_) {
    CResultantePesoPlano& p = pesoPlano_.emplace();
    elem2d.GetResultantes1DX(GetRefHipo(numHipo, 0), p.r1, p.x1, p.r2, p.x2, true);
    VERIFICA(p.r1 >= 0 && p.r2 >= 0, "reacciones del peso propio negativas");
  }
  const float rp1 = pesoPlano_->r1, xp1 = pesoPlano_->x1, rp2 = pesoPlano_->r2,
              xp2 = pesoPlano_->x2;
  auto lado = [&](float rf, float xf, float rp, float xp, CLadoBielas& l) {
    l.R = rf - coefPP_ * rp;
    if (l.R == 0) return;
    l.c = (xf * rf - coefPP_ * rp * xp) / l.R;
    l.T = zapata_->GetTraccBaseX(l.R, l.c);
    l.A = AreaTirante(l.T);
  };
  CBielasTirantes b;
  lado(rf1, xf1, rp1, xp1, b.lado1);
  lado(rf2, xf2, rp2, xp2, b.lado2);
  return b;
}

float CProbZap::GetAreaArmaInfe() const {
  float maximo = 0;
  for (const CBielasTirantes& b : bielasX_) maximo = std::max({maximo, b.lado1.A, b.lado2.A});
  return maximo;
}

bool CProbZap::PresionBiaxial(std::int32_t numHipo, std::int32_t tipoCarga,
                              CPresionBiaxial& presion, float& fy, float& mz, float& mx) const {
  const CPresionCaso& caso = Presion(numHipo, tipoCarga);
  presion = caso.presion;
  fy = caso.fy, mz = caso.mz, mx = caso.mx;
  return caso.equilibrio;
}

const CProbZap::CPresionCaso& CProbZap::Presion(std::int32_t numHipo,
                                                std::int32_t tipoCarga) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  VERIFICA(numHipo >= 1 && numHipo <= NumHipotesis() && tipoCarga >= 0 && tipoCarga <= 2,
           "caso de carga inexistente");
  return presiones_[static_cast<std::size_t>(numHipo - 1)][tipoCarga];
}

bool CProbZap::PresionBiaxial(const CComunCargas& comun, std::int32_t numHipo,
                              std::int32_t tipoCarga, CPresionBiaxial& presion, float& fy,
                              float& mz, float& mx) const {
  const CCargaPunt carga = Carga(comun, numHipo, tipoCarga);
  fy = carga.GetValorEsfuerzo(CCargaPunt::kFy);
  mz = carga.GetValorEsfuerzo(CCargaPunt::kMz);
  mx = carga.GetValorEsfuerzo(CCargaPunt::kMx);
  presion.Ini(zapata_->GetLargoX(), zapata_->GetLargoZ());
  return presion.Calcula(fy, mz, mx);
}

float CProbZap::GetFuerzaHorizontal(std::int32_t numHipo, std::int32_t tipoCarga) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  return FuerzaHorizontal(comun_, numHipo, tipoCarga);
}

float CProbZap::FuerzaHorizontal(const CComunCargas& comun, std::int32_t numHipo,
                                 std::int32_t tipoCarga) const {
  const CCargaPunt carga = Carga(comun, numHipo, tipoCarga);
  return CPresionBiaxial::FuerzaHorizontal(carga.GetValorEsfuerzo(CCargaPunt::kFx),
                                           carga.GetValorEsfuerzo(CCargaPunt::kFz));
}

const CBielasTirantes& CProbZap::BielasZ(std::int32_t numHipo) const {
  // A hypothesis equal to an earlier one (the window's empty ones) has its ties.
  if (const std::int32_t igual = GetHipotesisIgual(numHipo); igual != 0) return BielasZ(igual);
  const auto numHipotesis = static_cast<std::size_t>(NumHipotesis());
  const auto i = static_cast<std::size_t>(numHipo - 1);
  if (resultantesZ_.size() != numHipotesis) resultantesZ_.assign(numHipotesis, std::nullopt);
  const std::string lineaX = zapata_->GetLineaRedondos(0);
  if (bielasZ_.size() != numHipotesis || lineaX != lineaXBielasZ_) {
    bielasZ_.assign(numHipotesis, std::nullopt);
    lineaXBielasZ_ = lineaX;
  }
  std::optional<CBielasTirantes>& z = bielasZ_[i];
  if (!z) {
    std::optional<CBielasTirantes>& r = resultantesZ_[i];
    if (!r) r = ResultantesBiaxiales(numHipo, Direccion::Z);
    z = *r;
    Tirantes(*z, Direccion::Z);
  }
  return *z;
}

CBielasTirantes CProbZap::BielasBiaxiales(std::int32_t numHipo, Direccion direccion) const {
  CBielasTirantes bielas = ResultantesBiaxiales(numHipo, direccion);
  Tirantes(bielas, direccion);
  return bielas;
}

CBielasTirantes CProbZap::ResultantesBiaxiales(std::int32_t numHipo, Direccion direccion) const {
  const CPresionBiaxial& factorizada = Presion(numHipo, 2).presion;
  const CPresionBiaxial& peso = Presion(numHipo, 0).presion;
  const bool ejeX = direccion == Direccion::X;
  const double a = zapata_->GetLargoX() / 2.0, b = zapata_->GetLargoZ() / 2.0;
  std::optional<std::array<std::array<double, 3>, 2>>& pesos = pesoBiaxial_[ejeX ? 0 : 1];
  const bool conPesos = pesos.has_value();
  if (!conPesos) pesos.emplace();
  auto lado = [&](double x1, double x2, double z1, double z2, CLadoBielas& l,
                  std::array<double, 3>& p) {
    double rf, xf, zf;
    factorizada.GetResultante(x1, x2, z1, z2, rf, xf, zf);
    if (!conPesos) peso.GetResultante(x1, x2, z1, z2, p[0], p[1], p[2]);
    const double rp = p[0], xp = p[1], zp = p[2];
    const float fuerzaF = static_cast<float>(rf), fuerzaP = static_cast<float>(rp);
    const float cf = static_cast<float>(ejeX ? xf : zf), cp = static_cast<float>(ejeX ? xp : zp);
    l.R = fuerzaF - coefPP_ * fuerzaP;
    if (l.R == 0) return;
    l.c = (cf * fuerzaF - coefPP_ * fuerzaP * cp) / l.R;
  };
  CBielasTirantes bielas;
  if (ejeX) {
    lado(-a, 0, -b, b, bielas.lado1, (*pesos)[0]);
    lado(0, a, -b, b, bielas.lado2, (*pesos)[1]);
  } else {
    lado(-a, a, -b, 0, bielas.lado1, (*pesos)[0]);
    lado(-a, a, 0, b, bielas.lado2, (*pesos)[1]);
  }
  return bielas;
}

void CProbZap::Tirantes(CBielasTirantes& bielas, Direccion direccion) const {
  for (CLadoBielas* l : {&bielas.lado1, &bielas.lado2}) {
    if (l->R == 0) continue;
    l->T = direccion == Direccion::X ? zapata_->GetTraccBaseX(l->R, l->c)
                                     : zapata_->GetTraccBaseZ(l->R, l->c);
    l->A = AreaTirante(l->T);
  }
}

float CProbZap::GetAreaArmaInfeZ() const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  float maximo = 0;
  for (std::int32_t n = 1; n <= NumHipotesis(); ++n) {
    const CBielasTirantes& z = BielasZ(n);
    maximo = std::max({maximo, z.lado1.A, z.lado2.A});
  }
  return maximo;
}

float CProbZap::GetCargaHipotesis(std::int32_t numHipo, std::int32_t columna) const {
  VERIFICA(columna >= 1 && columna <= kColVT, "carga de hipótesis inexistente");
  const CCargaHipotesis& c = Hipotesis(numHipo);
  const float valores[kColVT] = {c.N, c.M, c.V, c.MT, c.VT};
  return valores[columna - 1];
}

const CCargaHipotesis& CProbZap::Hipotesis(std::int32_t numHipo) const {
  VERIFICA(numHipo >= 1 && numHipo <= NumHipotesis(), "carga de hipótesis inexistente");
  return datos_.hipotesis[static_cast<std::size_t>(numHipo - 1)];
}

float CProbZap::GetArea18() const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  return static_cast<float>(AreaMinimaInferior(zapata_->GetLargoZ(), zapata_->GetCantoY()));
}

void CProbZap::OutResHoja(IHojaDat& hojaResI, bool poneTerreno, bool poneArma) const {
  OutResHoja(hojaResI, *CreaElemTerreno(), poneTerreno, poneArma);
}

void CProbZap::OutResHoja(IHojaDat& hojaResI, const CElem2D& elem2d, bool poneTerreno,
                          bool poneArma) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  hojaResI.SetObjetoIni(nombre_, true);
  if (poneTerreno) {
    zapata_->OutResHoja(hojaResI);
    for (std::int32_t n = 1; n <= NumHipotesis(); ++n) {
      hojaResI.LetFormatoVariable("#.00");
      OutResHipotesis(hojaResI, elem2d, 1, n);
    }
  }
  if (poneArma)
    for (std::int32_t n = 1; n <= NumHipotesis(); ++n) OutResHipotesis(hojaResI, elem2d, 0, n);
  hojaResI.SetVariable("armaInfe", GetAreaArmaInfe(), std::string("Area armadura inferior"));
  hojaResI.LetFormatoVariable("#.00");
  hojaResI.SetVariable("area18", GetArea18(), std::string(" 0.0018*area reducida (cm2)"));
  hojaResI.SetObjetoFin();
}

void CProbZap::OutResHipotesis(IHojaDat& hoja, const CElem2D& elem2d, std::int32_t tipoSalida,
                               std::int32_t numHipo) const {
  switch (tipoSalida) {
    case 1: {
      const std::string refHipo = GetRefHipo(numHipo, 1);
      hoja.SetUsaNombre(false);
      if (GetEsBiaxial(numHipo))
        OutTensionesBiaxial(hoja, numHipo);
      else
        elem2d.OutResHoja(hoja, refHipo, 0, numHipo, false);
      hoja.SetVariable(Nombre("cVuelco", numHipo), GetVuelco(elem2d, refHipo),
                       std::string(" coef. vuelco"));
      break;
    }
    case 0:
      hoja.SetObjetoIni("Arma", true);
      hoja.SetUsaNombre(true);
      OutArmaHipotesis(hoja, numHipo);
      hoja.SetObjetoFin();
      break;
    default:
      VERIFICA(false, "tipo de salida no válido");
  }
}

// The element's rows from the biaxial pressures: along x on the line z = e_z through the
// resultant, which always crosses the contact zone; the share is that of the area.
void CProbZap::OutTensionesBiaxial(IHojaDat& hoja, std::int32_t numHipo) const {
  CPresionBiaxial presion;
  float fy, mz, mx;
  if (!PresionBiaxial(numHipo, 1, presion, fy, mz, mx)) {
    hoja.SetVariable(Nombre("s_1", numHipo, "t"), CValor("no eq.  "));
    hoja.SetVariable(Nombre("s_2", numHipo, "t"), CValor("no eq.  "));
    hoja.SetVariable(Nombre("pcomp", numHipo), CValor("0."));
    return;
  }
  const double z = -static_cast<double>(mx) / fy;
  double p0, gx, gz;
  presion.GetPlano(p0, gx, gz);
  double x1 = -(presion.GetLargoX() / 2.0), x2 = presion.GetLargoX() / 2.0;
  if (gx != 0) {
    const double cero = -(p0 + gz * z) / gx;
    if (gx > 0)
      x1 = std::max(x1, cero);
    else
      x2 = std::min(x2, cero);
  }
  hoja.SetVariable(Nombre("xs_1", numHipo, "t"), CValor(static_cast<float>(x1)));
  hoja.SetVariable(Nombre("xs_2", numHipo, "t"), CValor(static_cast<float>(x2)));
  hoja.SetVariable(Nombre("pcomp", numHipo), CValor(presion.GetPorcentajeComprimido()),
                   "% comprimido");
  hoja.SetVariable(Nombre("s_1", numHipo, "t"),
                   CValor(static_cast<float>(presion.GetPresion(x1, z))));
  hoja.SetVariable(Nombre("s_2", numHipo, "t"),
                   CValor(static_cast<float>(presion.GetPresion(x2, z))));
}

void CProbZap::OutResBiaxialHoja(IHojaDat& hoja, bool resumen) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  hoja.SetObjetoIni("Biaxial", true);
  hoja.SetUsaNombre(false);
  hoja.LetFormatoVariable("#.00");
  for (std::int32_t n = 1; n <= NumHipotesis(); ++n) {
    const CPresionCaso& caso = Presion(n, 1);
    const CPresionBiaxial& presion = caso.presion;
    const float fy = caso.fy, mx = caso.mx;
    if (caso.equilibrio) {
      hoja.SetVariable(Nombre("s_max", n, "t"), CValor(presion.GetPresionMax()),
                       std::string(" tension maxima (kN/m2)"));
      for (std::int32_t e = 1; e <= 4 && !resumen; ++e)
        hoja.SetVariable(Nombre("s_esq", n, "_") + std::to_string(e),
                         CValor(presion.GetPresionEsquina(e)), std::string());
      if (!resumen)
        hoja.SetVariable(Nombre("s_med", n, "t"), CValor(presion.GetPresionMedia()),
                         std::string(" tension media en contacto (kN/m2)"));
      hoja.SetVariable(Nombre("pcompA", n), CValor(presion.GetPorcentajeComprimido()),
                       std::string("% area comprimida"));
    } else {
      hoja.SetVariable(Nombre("s_max", n, "t"), CValor("no eq.  "));
      hoja.SetVariable(Nombre("pcompA", n), CValor("0."));
    }
    hoja.SetVariable(Nombre("cVuelcoT", n), CValor(presion.GetCoefVuelcoX(fy, mx)),
                     std::string(" coef. vuelco en x"));
    if (resumen) continue;
    hoja.SetVariable(Nombre("H", n, "t"), CValor(FuerzaHorizontal(comun_, n, 1)),
                     std::string(" fuerza horizontal (kN)"));
    OutTirantesZ(hoja, n);
  }
  if (!resumen)
    hoja.SetVariable("armaInfeZ", CValor(GetAreaArmaInfeZ()),
                     std::string("Area armadura inferior en z"));
  hoja.SetObjetoFin();
}

void CProbZap::OutTirantesZ(IHojaDat& hoja, std::int32_t n) const {
  const CBielasTirantes& z = BielasZ(n);
  hoja.SetVariable(Nombre("RZ1", n, "t"), CValor(z.lado1.R));
  hoja.SetVariable(Nombre("TZ1", n, "t"), CValor(z.lado1.T));
  hoja.SetVariable(Nombre("AZ1", n, "t"), CValor(z.lado1.A));
  hoja.SetVariable(Nombre("zs_1", n, "t"), CValor(z.lado1.c));
  hoja.SetVariable(Nombre("RZ2", n, "t"), CValor(z.lado2.R));
  hoja.SetVariable(Nombre("TZ2", n, "t"), CValor(z.lado2.T));
  hoja.SetVariable(Nombre("AZ2", n, "t"), CValor(z.lado2.A));
  hoja.SetVariable(Nombre("zs_2", n, "t"), CValor(z.lado2.c));
}

void CProbZap::OutArmaZHoja(IHojaDat& hoja) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  hoja.SetObjetoIni("Arma", true);
  hoja.SetUsaNombre(true);
  hoja.LetFormatoVariable("#.00");
  for (std::int32_t n = 1; n <= NumHipotesis(); ++n) OutTirantesZ(hoja, n);
  hoja.SetVariable("armaInfeZ", CValor(GetAreaArmaInfeZ()),
                   std::string("Area armadura inferior en z"));
  hoja.SetObjetoFin();
}

void CProbZap::DibujaContacto(ICuadro& cuadro, std::int32_t numHipo) const {
  VERIFICA(zapata_ != nullptr, "el problema no tiene zapata");
  const float a = zapata_->GetLargoX() / 2, b = zapata_->GetLargoZ() / 2;
  cuadro.escala(1.3f);
  cuadro.MargenSinPic(a, -a, b, -b);
  const float esquinas[5][2] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}, {-a, -b}};
  CLista xs(1, 5), zs(1, 5);
  for (int i = 0; i < 5; ++i) xs(i + 1) = esquinas[i][0], zs(i + 1) = esquinas[i][1];
  cuadro.DibuGener2(5, xs, zs, nullptr, std::int16_t{0});
  CPresionBiaxial presion;
  float fy, mz, mx;
  const float letra = 0.08f * std::min(a, b);
  if (!PresionBiaxial(numHipo, 1, presion, fy, mz, mx)) {
    cuadro.PoneQBColor(4);
    cuadro.PoneText(-a / 4, 0, 0, "no eq.", letra, true, false);
    return;
  }
  // The part in contact: the corners pressed and the ends of the neutral axis, in order.
  double p0, gx, gz;
  presion.GetPlano(p0, gx, gz);
  const auto p = [&](float x, float z) { return p0 + gx * x + gz * z; };
  CLista cx(1, 9), cz(1, 9);
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const float* e1 = esquinas[i];
    const float* e2 = esquinas[i + 1];
    const double p1 = p(e1[0], e1[1]), p2 = p(e2[0], e2[1]);
    if (p1 > 0) ++n, cx(n) = e1[0], cz(n) = e1[1];
    if ((p1 > 0) != (p2 > 0)) {
      const double t = p1 / (p1 - p2);
      ++n;
      cx(n) = static_cast<float>(e1[0] + t * (e2[0] - e1[0]));
      cz(n) = static_cast<float>(e1[1] + t * (e2[1] - e1[1]));
    }
  }
  if (n > 0) {
    ++n, cx(n) = cx(1), cz(n) = cz(1);
    cuadro.DibuGener2(n, cx, cz, nullptr, std::int16_t{1});
  }
  float x1, z1, x2, z2;
  if (presion.GetEjeNeutro(x1, z1, x2, z2)) {
    CLista ex(1, 2), ez(1, 2);
    ex(1) = x1, ez(1) = z1, ex(2) = x2, ez(2) = z2;
    cuadro.DibuGener2(2, ex, ez, nullptr, std::int16_t{4});
  }
  cuadro.bolita(mz / fy, -mx / fy, letra / 3, std::nullopt, std::int16_t{4});
  // Each corner's pressure inside the base near its corner, kN/m2.
  cuadro.PoneQBColor(0);
  for (std::int32_t e = 1; e <= 4; ++e) {
    const float x = esquinas[e - 1][0] < 0 ? -a * 0.95f : a * 0.45f;
    const float z = esquinas[e - 1][1] < 0 ? -b * 0.8f : b * 0.9f;
    cuadro.PoneText(x, z, 0, AplicaFormato("#.00", presion.GetPresionEsquina(e)), letra, true,
                    false);
  }
}

void CProbZap::OutArmaHipotesis(IHojaDat& hoja, std::int32_t numHipo) const {
  const CBielasTirantes& x = GetBielasTirantes(numHipo, Direccion::X);
  hoja.LetFormatoVariable("#.00");
  hoja.SetVariable(Nombre("R1", numHipo, "t"), x.lado1.R);
  hoja.SetVariable(Nombre("T1", numHipo, "t"), x.lado1.T);
  hoja.SetVariable(Nombre("AT1", numHipo, "t"), x.lado1.A);
  hoja.SetVariable(Nombre("xs_1", numHipo, "t"), x.lado1.c);
  hoja.SetVariable(Nombre("s_1", numHipo, "t"), "no-op");
  hoja.SetVariable(Nombre("R2", numHipo, "t"), x.lado2.R);
  hoja.SetVariable(Nombre("T2", numHipo, "t"), x.lado2.T);
  hoja.SetVariable(Nombre("AT2", numHipo, "t"), x.lado2.A);
  hoja.SetVariable(Nombre("xs_2", numHipo, "t"), x.lado2.c);
  hoja.SetVariable(Nombre("s_2", numHipo, "t"), "no-op");
}

namespace {

// A load in the unit typed (t, t·m), as a text value. Adding 0 turns a negative zero into a plain
// one, so that no load reads "-0".
CValor TextoCarga(double tecleado) {
  return CValor(TextoExacto(static_cast<float>(tecleado) + 0.0f));
}

}  // namespace

void CProbZap::OutDatHoja(IHojaDat& hoja, bool conCargas) const {
  hoja.SetObjetoIni(nombre_, false);
  if (conCargas) {
    static constexpr struct {
      const char* prefijo;
      double factor;
    } kCargas[] = {{"P_", -0.1}, {"MM_", -0.1}, {"V_", 0.1}};
    for (int c = 0; c < 3; ++c)
      for (std::int32_t n = 1; n <= NumHipotesis(); ++n) {
        // The typed value as the shortest text that reads back to it (6.12, not
        // 6.11999969482422), so that the project gives back the same stored load.
        hoja.SetVariable(Nombre(kCargas[c].prefijo, n),
                         TextoCarga(kCargas[c].factor * GetCargaHipotesis(n, c + 1)),
                         std::string());
      }
    // Only when some is not zero, so that a plane problem's data stay as they always were.
    if (GetHayCargasT()) {
      static constexpr struct {
        const char* prefijo;
        int columna;
        double factor;
      } kCargasT[] = {{"MT_", kColMT, -0.1}, {"VT_", kColVT, 0.1}};
      for (const auto& c : kCargasT)
        for (std::int32_t n = 1; n <= NumHipotesis(); ++n)
          hoja.SetVariable(Nombre(c.prefijo, n),
                           TextoCarga(c.factor * GetCargaHipotesis(n, c.columna)), std::string());
    }
  }
  OutDatZapata(&hoja);
  hoja.SetObjetoFin();
}

bool CProbZap::OutDatZapata(IHojaDat* hojaResI) const {
  if (!zapata_) return false;
  if (hojaResI != nullptr) zapata_->OutDatHoja(*hojaResI);
  return true;
}

bool CProbZap::OutDatDiametros(IHojaDat* /*hojaResI*/) const { return false; }

void CProbZap::Dibuja(ICuadro& cuadroi, std::int32_t orienta, bool tresD, ICadConector* conectorCad,
                      std::unique_ptr<ICuadro>* nuevo) const {
  if (!zapata_) {
    Mensaje(Icono::Aviso, "no se puede dibujar hasta que se cree una zapata");
    return;
  }
  // A CAD surface receives the model once, in its own axes.
  if (tresD && dynamic_cast<CCuadro3D*>(&cuadroi) != nullptr) {
    zapata_->DibujaSeccion(cuadroi, 0, 0, 0);
    return;
  }
  VERIFICA(orienta >= 0 && orienta <= 2, "orientación de dibujo no válida");
  float xmax, xmin, ymax, ymin, zmax, zmin;
  zapata_->GetMaxMinXYZ(xmax, xmin, ymax, ymin, zmax, zmin);
  cuadroi.escala(1.2f);
  switch (orienta) {
    case 0:
      cuadroi.MargenSinPic(xmax, xmin, ymax, ymin);
      break;
    case 1:
      cuadroi.MargenSinPic(xmax, xmin, zmax, zmin);
      break;
    default:
      cuadroi.MargenSinPic(zmax, zmin, ymax, ymin);
      break;
  }
  zapata_->DibujaSeccion(cuadroi, orienta, 0, 0);
  if (!tresD) return;
  VERIFICA(conectorCad != nullptr, "dibujo 3D sin conector CAD");
  auto cad = std::make_unique<CCuadro3D>(*conectorCad);
  if (cad->Ini()) zapata_->DibujaSeccion(*cad, 0, 0, 0);
  if (nuevo != nullptr) *nuevo = std::move(cad);
}

}  // namespace talvero
