// The benchmark's yardstick: a bare window that draws one picture over the whole of itself.
//
//     hallowmere-floor WIDTH HEIGHT PICTURE FRAMES
//
// It says when its first frame is shown, then how long the median frame took, and waits to be ended.
#include <SDL.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "platform/services/image_codec.h"
#include "tools/bench/figures.h"

int main(int argc, char** argv) {
    if (argc != 5 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[1]), std::atoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    std::ifstream file(argv[3], std::ios::binary);
    const auto picture = hm::decodeImage(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!renderer || !picture) return 1;

    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture->width, picture->height);
    SDL_UpdateTexture(texture, nullptr, picture->pixels.data(), picture->width * sizeof(hm::Pixel));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const auto draw = [&] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    draw();
    std::cerr << "First frame shown" << std::endl;

    std::vector<double> frames(std::max(std::atoi(argv[4]), 1));
    for (double& frame : frames) frame = hm::bench::millisecondsOf(draw);
    std::cerr << "Median frame " << hm::bench::percentile(frames, 50) << std::endl;
    pause();
}
