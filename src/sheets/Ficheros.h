// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and writing that never crashes, never hangs and never spoils an old file.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace talvero {

// The largest file read whole: far beyond any project, small enough to refuse a device or a
// runaway file before memory runs out.
constexpr std::size_t kMaxLectura = 16u * 1024u * 1024u;

// The reason of a failed system call in Spanish ("disco lleno", "permiso denegado").
std::string RazonDeError(int numError);

// The content of `fichero` when it is a regular file (through symbolic links) of at most
// `limite` bytes; otherwise nullopt and `razon` says why ("no existe", "es una carpeta",
// "demasiado grande (más de 16 MB)"). Devices and pipes are refused without being opened.
std::optional<std::string> LeeFichero(const std::string& fichero, std::string& razon,
                                      std::size_t limite = kMaxLectura);

// Replaces the content of `fichero` by `contenido`. The bytes go to a new temporary file in the
// folder of the file that symbolic links lead to; every write, the flush to disk and the close
// are checked, then the temporary is renamed over that file, so a link stays a link. Only a
// regular file or a missing one is ever replaced. On failure the old file is byte for byte as it
// was, the temporary is gone and `razon` says why.
bool EscribeFichero(const std::string& fichero, std::string_view contenido, std::string& razon);
// As above, with what `escritor` puts on a stream (held in memory until it returns).
bool EscribeFichero(const std::string& fichero, const std::function<void(std::ostream&)>& escritor,
                    std::string& razon);

// Whether `fichero` could be replaced, without touching anything: what it leads to is a regular
// file or missing, in an existing folder open to writing. False with `razon` otherwise.
bool SePuedeEscribir(const std::string& fichero, std::string& razon);

// Writes all of `contenido` on the open descriptor `fd`, resuming after a partial write or an
// interrupted call: one system call for what a pipe, a terminal or a file takes whole, where a
// stdio stream cuts it at its buffer's size. False with errno set when a write fails.
bool EscribeTodo(int fd, std::string_view contenido);

// "No se puede escribir F: razón", the user's message for a failed write.
std::string TextoNoSeEscribe(const std::string& fichero, const std::string& razon);

}  // namespace talvero
