// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded reads and replace-by-rename writes on POSIX calls, where every failure has its errno.
#include "sheets/Ficheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sstream>
#include <vector>

namespace talvero {
namespace {

constexpr int kMaxEnlaces = 40;  // as the kernel's own limit on a path's links

// Closes a descriptor on every way out.
class CDescriptor {
 public:
  explicit CDescriptor(int fd) : fd_(fd) {}
  ~CDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  CDescriptor(const CDescriptor&) = delete;
  CDescriptor& operator=(const CDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; false with errno set when the close reports an error.
  bool Cierra() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string Carpeta(const std::string& ruta) {
  const std::size_t barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : ruta.substr(0, barra);
}

std::string Nombre(const std::string& ruta) {
  const std::size_t barra = ruta.rfind('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// The path that `fichero`'s symbolic links lead to (itself when it is none); it may not exist.
std::optional<std::string> SigueEnlaces(const std::string& fichero, std::string& razon) {
  std::string ruta = fichero;
  for (int i = 0; i <= kMaxEnlaces; ++i) {
    struct stat datos {};
    if (::lstat(ruta.c_str(), &datos) != 0) {
      if (errno == ENOENT) return ruta;
      razon = RazonDeError(errno);
      return std::nullopt;
    }
    if (!S_ISLNK(datos.st_mode)) return ruta;
    char destino[PATH_MAX];
    const ssize_t n = ::readlink(ruta.c_str(), destino, sizeof destino);
    if (n < 0 || n >= static_cast<ssize_t>(sizeof destino)) {
      razon = n < 0 ? RazonDeError(errno) : RazonDeError(ENAMETOOLONG);
      return std::nullopt;
    }
    const std::string enlace(destino, static_cast<std::size_t>(n));
    ruta = enlace.front() == '/' || ruta.find('/') == std::string::npos
               ? enlace
               : ruta.substr(0, ruta.rfind('/') + 1) + enlace;
  }
  razon = RazonDeError(ELOOP);
  return std::nullopt;
}

// What a write may replace: a regular file (its mode in `modo`) or nothing. False with `razon`.
bool DestinoValido(const std::string& destino, std::optional<mode_t>& modo, std::string& razon) {
  struct stat datos {};
  if (::stat(destino.c_str(), &datos) != 0) {
    if (errno == ENOENT) return true;
    razon = RazonDeError(errno);
    return false;
  }
  if (S_ISDIR(datos.st_mode)) {
    razon = RazonDeError(EISDIR);
    return false;
  }
  if (!S_ISREG(datos.st_mode)) {
    razon = "no es un fichero normal";
    return false;
  }
  // Replacing by rename would pass over a file its owner made read-only: refused as the
  // file's own write would be (also for root, whom access() lets write anything).
  if (::access(destino.c_str(), W_OK) != 0 ? errno == EACCES || errno == EPERM
                                           : (datos.st_mode & 0222) == 0) {
    razon = "es de solo lectura";
    return false;
  }
  modo = datos.st_mode & 07777;
  return true;
}

// The named temporaries of a write to `nombre` are "." + the name's first 200 bytes + ".tmp-" +
// the writer's process id + "-" + a count; the process id, when `entrada` is one of them.
std::optional<long> PidDeTemporal(std::string_view entrada, std::string_view prefijo) {
  if (entrada.substr(0, prefijo.size()) != prefijo) return std::nullopt;
  entrada.remove_prefix(prefijo.size());
  const std::size_t guion = entrada.find('-');
  if (guion == 0 || guion == std::string_view::npos || guion + 1 == entrada.size())
    return std::nullopt;
  long pid = 0;
  for (std::size_t i = 0; i < entrada.size(); ++i) {
    const char c = entrada[i];
    if (i == guion) continue;
    if (c < '0' || c > '9') return std::nullopt;
    if (i < guion) {
      if (pid > 100000000) return std::nullopt;
      pid = pid * 10 + (c - '0');
    }
  }
  return pid;
}

// Removes the named temporaries that writes to `nombre` in `carpeta` left when their process was
// killed: those of a process id that no longer exists. Nothing is reported; a failure leaves them.
void QuitaTemporalesHuerfanos(const std::string& carpeta, const std::string& prefijo) {
  DIR* dir = ::opendir(carpeta.c_str());
  if (dir == nullptr) return;
  const long propio = static_cast<long>(::getpid());
  std::vector<std::string> huerfanos;
  while (const dirent* e = ::readdir(dir)) {
    const std::optional<long> pid = PidDeTemporal(e->d_name, prefijo);
    if (!pid || *pid == propio || *pid <= 0) continue;
    if (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
    huerfanos.emplace_back(e->d_name);
  }
  const int fdCarpeta = ::dirfd(dir);
  for (const std::string& h : huerfanos) {
    struct stat datos {};
    if (::fstatat(fdCarpeta, h.c_str(), &datos, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(datos.st_mode))
      ::unlinkat(fdCarpeta, h.c_str(), 0);
  }
  ::closedir(dir);
}

// An unnamed file in `carpeta` (O_TMPFILE), or -1 when the file system does not make them.
int CreaSinNombre(const std::string& carpeta) {
#ifdef O_TMPFILE
  return ::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC | O_NOCTTY, 0666);
#else
  (void)carpeta;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

// Gives the unnamed file `fd` the name `temporal`; false with errno set.
bool DaNombre(int fd, const std::string& temporal) {
  // AT_EMPTY_PATH needs a capability most users lack; the /proc link needs only /proc.
  if (::linkat(fd, "", AT_FDCWD, temporal.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno == EEXIST) return false;
  const std::string enlace = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, enlace.c_str(), AT_FDCWD, temporal.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// A missing folder shows as ENOENT when the temporary is created.
std::string RazonAlCrear(int numError) {
  return numError == ENOENT ? "no existe la carpeta" : RazonDeError(numError);
}

}  // namespace

bool EscribeTodo(int fd, std::string_view contenido) {
  while (!contenido.empty()) {
    const ssize_t n = ::write(fd, contenido.data(), contenido.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    contenido.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string RazonDeError(int numError) {
  switch (numError) {
    case ENOENT:
      return "no existe";
    case ENOSPC:
      return "disco lleno";
    case EDQUOT:
      return "cuota de disco agotada";
    case EISDIR:
      return "es una carpeta";
    case ENOTDIR:
      return "una parte de la ruta no es una carpeta";
    case EACCES:
    case EPERM:
      return "permiso denegado";
    case EFBIG:
      return "límite de tamaño de fichero";
    case EROFS:
      return "sistema de ficheros de solo lectura";
    case EIO:
      return "error de entrada/salida";
    case ENAMETOOLONG:
      return "nombre demasiado largo";
    case ELOOP:
      return "demasiados enlaces simbólicos";
    case EMFILE:
    case ENFILE:
      return "demasiados ficheros abiertos";
    case ENOMEM:
      return "memoria insuficiente";
    case EBUSY:
      return "recurso ocupado";
    case ETXTBSY:
      return "fichero en uso";
    default:
      return "error del sistema " + std::to_string(numError) + " (" + std::strerror(numError) + ")";
  }
}

std::optional<std::string> LeeFichero(const std::string& fichero, std::string& razon,
                                      std::size_t limite) {
  constexpr std::size_t kMB = 1024u * 1024u;
  const std::string demasiado =
      "demasiado grande (más de " + (limite % kMB == 0 ? std::to_string(limite / kMB) + " MB)"
                                                       : std::to_string(limite) + " bytes)");
  struct stat datos {};
  // Looked at before opening: opening a pipe or a device may block or act on it.
  if (::stat(fichero.c_str(), &datos) != 0) {
    razon = RazonDeError(errno);
    return std::nullopt;
  }
  if (S_ISDIR(datos.st_mode)) {
    razon = RazonDeError(EISDIR);
    return std::nullopt;
  }
  if (!S_ISREG(datos.st_mode)) {
    razon = "no es un fichero normal";
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(datos.st_size) > limite) {
    razon = demasiado;
    return std::nullopt;
  }
  CDescriptor fd(::open(fichero.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.Get() < 0) {
    razon = RazonDeError(errno);
    return std::nullopt;
  }
  // The file may have been replaced between the two looks.
  if (::fstat(fd.Get(), &datos) != 0 || !S_ISREG(datos.st_mode)) {
    razon = "no es un fichero normal";
    return std::nullopt;
  }
  std::string contenido;
  char bloque[65536];
  // A size of 0 proves nothing (files under /proc): read up to one byte past the limit.
  while (contenido.size() <= limite) {
    const std::size_t pide = std::min(sizeof bloque, limite + 1 - contenido.size());
    const ssize_t n = ::read(fd.Get(), bloque, pide);
    if (n < 0) {
      if (errno == EINTR) continue;
      razon = "no se puede leer (" + RazonDeError(errno) + ")";
      return std::nullopt;
    }
    if (n == 0) return contenido;
    contenido.append(bloque, static_cast<std::size_t>(n));
  }
  razon = demasiado;
  return std::nullopt;
}

bool EscribeFichero(const std::string& fichero, std::string_view contenido, std::string& razon) {
  const std::optional<std::string> destino = SigueEnlaces(fichero, razon);
  if (!destino) return false;
  std::optional<mode_t> modo;
  if (!DestinoValido(*destino, modo, razon)) return false;

  // Hidden, beside the target (a rename never crosses file systems), and never an existing file.
  const std::string carpeta = Carpeta(*destino);
  const std::string prefijo = "." + Nombre(*destino).substr(0, 200) + ".tmp-";
  const std::string base = carpeta + "/" + prefijo + std::to_string(::getpid()) + "-";
  QuitaTemporalesHuerfanos(carpeta, prefijo);
  static unsigned contador = 0;
  std::string temporal;
  // Unnamed while it is written, so that a write killed on the way leaves nothing behind; only
  // the moment between naming it and the rename can leave a named one, which the next write to
  // the same target removes. Where the file system has no unnamed files, or it cannot be named,
  // the bytes go to a named temporary from the start.
  int abierto = -1;
  {
    CDescriptor sinNombre(CreaSinNombre(carpeta));
    if (sinNombre.Get() >= 0) {
      if (modo) ::fchmod(sinNombre.Get(), *modo);
      if (!EscribeTodo(sinNombre.Get(), contenido) || ::fsync(sinNombre.Get()) != 0) {
        razon = RazonDeError(errno);
        return false;
      }
      for (int intento = 0; intento < 100; ++intento) {
        temporal = base + std::to_string(++contador);
        if (DaNombre(sinNombre.Get(), temporal)) break;
        temporal.clear();
        if (errno != EEXIST) break;
      }
      if (!temporal.empty()) {
        if (!sinNombre.Cierra()) {
          razon = RazonDeError(errno);
          ::unlink(temporal.c_str());
          return false;
        }
        abierto = -2;  // written, named and closed
      }
    }
  }
  for (int intento = 0; abierto == -1 && intento < 100; ++intento) {
    temporal = base + std::to_string(++contador);
    abierto = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (abierto < 0 && errno != EEXIST) break;
  }
  if (abierto == -1) {
    razon = RazonAlCrear(errno);
    return false;
  }
  const auto falla = [&](int numError) {
    razon = RazonDeError(numError);
    ::unlink(temporal.c_str());
    return false;
  };
  if (abierto >= 0) {
    CDescriptor fd(abierto);
    // The replacement keeps the old file's permissions; a new file gets the umask's.
    if (modo) ::fchmod(fd.Get(), *modo);
    if (!EscribeTodo(fd.Get(), contenido)) return falla(errno);
    if (::fsync(fd.Get()) != 0) return falla(errno);
    if (!fd.Cierra()) return falla(errno);
  }
  if (::rename(temporal.c_str(), destino->c_str()) != 0) return falla(errno);
  // The rename itself to disk; the data is already in place if this fails.
  CDescriptor fdCarpeta(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fdCarpeta.Get() >= 0) ::fsync(fdCarpeta.Get());
  return true;
}

bool EscribeFichero(const std::string& fichero, const std::function<void(std::ostream&)>& escritor,
                    std::string& razon) {
  std::ostringstream flujo;
  escritor(flujo);
  if (!flujo) {
    razon = "no se ha podido generar el contenido";
    return false;
  }
  return EscribeFichero(fichero, flujo.view(), razon);
}

bool SePuedeEscribir(const std::string& fichero, std::string& razon) {
  const std::optional<std::string> destino = SigueEnlaces(fichero, razon);
  if (!destino) return false;
  std::optional<mode_t> modo;
  if (!DestinoValido(*destino, modo, razon)) return false;
  const std::string carpeta = Carpeta(*destino);
  struct stat datos {};
  if (::stat(carpeta.c_str(), &datos) != 0) {
    razon = RazonAlCrear(errno);
    return false;
  }
  if (!S_ISDIR(datos.st_mode)) {
    razon = RazonDeError(ENOTDIR);
    return false;
  }
  if (::access(carpeta.c_str(), W_OK | X_OK) != 0) {
    razon = RazonDeError(errno);
    return false;
  }
  return true;
}

std::string TextoNoSeEscribe(const std::string& fichero, const std::string& razon) {
  return "No se puede escribir " + fichero + ": " + razon;
}

}  // namespace talvero
