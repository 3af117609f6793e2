/*
 * Adds a default extension to a file name from the save dialog, or reports whether the name
 * already ends in a different one. CompletarExtensão takes as the extension whatever follows the
 * last point of the last path part; IguaisSemCaixa compares the two extensions letter by letter,
 * ignoring case.
 */
#include "toolkit/core/NomeFicheiro.h"

#include <cctype>

namespace tk {
namespace {
bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string CompletarExtensão(std::string nome, std::string_view extensãoPadrão, bool& diferente) {
    diferente = false;
    // The extension is what follows the last point of the last path part.
    const size_t barra = nome.find_last_of("/\\");
    const size_t início = barra == std::string::npos ? 0 : barra + 1;
    const size_t ponto = nome.find_last_of('.');
    // A point inside a folder name lies before início, and a point that opens the last part
    // (".cfg") is not after início, so neither one starts an extension.
    const bool temPonto = ponto != std::string::npos && ponto >= início && ponto > início;
    const std::string_view extensão =
        temPonto ? std::string_view(nome).substr(ponto + 1) : std::string_view();
    // With an empty default extension the name is returned as it is, and diferente stays false.
    if (extensãoPadrão.empty()) return nome;
    if (extensão.empty()) {
        if (temPonto) nome.pop_back();  // "figura." is "figura"
        return nome + "." + std::string(extensãoPadrão);
    }
    diferente = !IguaisSemCaixa(extensão, extensãoPadrão);
    return nome;
}

}  // namespace tk
