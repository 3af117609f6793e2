#pragma once
namespace shell {
// Prepares the program (fonts, translations, the windows by name) and shows
// the start window.
void PrepararPrograma();
void Arrancar();
}
