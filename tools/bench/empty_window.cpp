// What the game's start is compared with. Prints its one figure as a trial of pipeloom-bench does.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_CreateWindowAndRenderer(720, 1280, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("{\"@empty window\": %f}\n", now.count());
    SDL_Quit();
}
