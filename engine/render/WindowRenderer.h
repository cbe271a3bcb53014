#pragma once
// How a window is drawn (--renderer). Auto: with SDL's accelerated renderer
// where it runs on a graphics processor, else in software into the window's
// own surface, redrawing only what changed. Gpu: with the accelerated
// renderer whatever rasterises behind it (a software OpenGL too), else in
// software. Software: always in software.
namespace engine {

enum class WindowRenderer { Auto, Software, Gpu };

}  // namespace engine
