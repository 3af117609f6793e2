#pragma once
namespace tk {
// Maps the design's font names to the faces installed with the program.
void InstalarFontes();
}
