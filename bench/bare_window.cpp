// The baseline of the window figures: a bare SDL program that opens a window
// as the game does (its renderer: SDL's software renderer drawing into the
// window's own surface), then clears and presents it at 60 frames a second.
//   bare_window [SECONDS] [--window WxH] [--stats]
// SECONDS defaults to 10, the window to 540 x 960. With --stats it prints,
// at the end, the main thread's CPU time per frame (clear and present) as
// the game's `stats` command prints its whole frame:
//   {"frames":N,"frame":{"p50":ms,"p99":ms,"max":ms}}
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value that a share q of the sorted samples do not exceed.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    int width = 540, height = 960;
    bool stats = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stats") == 0) {
            stats = true;
        } else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) return 2;
        } else {
            seconds = std::atof(argv[i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;

    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const auto end = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<double> times;
    bool running = true;
    for (auto next = clock::now(); running && next < end; next += frame) {
        const double start = threadCpuMs();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        times.push_back(threadCpuMs() - start);
        std::this_thread::sleep_until(next + frame);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (stats) {
        std::sort(times.begin(), times.end());
        std::printf("{\"frames\":%zu,\"frame\":{\"p50\":%.3f,\"p99\":%.3f,\"max\":%.3f}}\n", times.size(), quantile(times, 0.5),
                    quantile(times, 0.99), times.empty() ? 0.0 : times.back());
    }
    return 0;
}
