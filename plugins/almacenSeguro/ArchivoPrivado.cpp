/*
 * Creates owner-only folders and files through POSIX calls and reports failure as false.
 */
#include "almacenSeguro/ArchivoPrivado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace ralvenix::plugins {

namespace fs = std::filesystem;

bool crearCarpetaPrivada(const fs::path& carpeta) {
    std::error_code ec;
    if (fs::exists(carpeta, ec)) return true;
    fs::create_directories(carpeta, ec);
    if (ec) return false;
    ::chmod(carpeta.c_str(), 0700);
    return true;
}

bool crearArchivoPrivado(const fs::path& archivo, std::string_view contenido) {
    const int fd = ::open(archivo.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool completo = true;
    for (std::size_t escrito = 0; completo && escrito < contenido.size();) {
        // A write may take only part of the content, so the loop resumes at escrito; a result of
        // zero or less ends it as a failure.
        const ssize_t n = ::write(fd, contenido.data() + escrito, contenido.size() - escrito);
        completo = n > 0;
        if (completo) escrito += static_cast<std::size_t>(n);
    }
    // Flushed before success is reported, so a caller that renames the file next does not install
    // content still waiting to reach the disk.
    completo = completo && ::fsync(fd) == 0;
    ::close(fd);
    if (!completo) ::unlink(archivo.c_str());
    return completo;
}

}  // namespace ralvenix::plugins
