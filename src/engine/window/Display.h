#pragma once

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

// A window of the system and the graphics device that paints draw lists into it. Where there is no such device, the
// painting is done in software.
class Display {
public:
    enum class Kind { Desktop, Offscreen };

    // Throws, with a message for the user, if there is nowhere to open it.
    Display(Kind kind, const char* title, int width, int height);
    ~Display();

    SDL_Window* NativeWindow() const;
    Vec2 PixelSize() const;

    // Paints the picture with its top left corner at that pixel, and black around it.
    void Paint(const DrawList& list, Vec2 corner = Vec2(0));
    void Present();
    // What has been painted and not yet presented.
    Bitmap ReadPixels() const;

private:
    struct Device;

    SDL_Texture* Upload(Texture& texture);
    void PaintInSoftware(SDL_Texture* texture, const DrawList& list, const DrawList::Batch& batch);

    // Shared with the textures, which may outlive the display.
    std::shared_ptr<Device> _device;
    std::vector<SDL_Vertex> _vertices;
    bool _blendsPremultiplied = false;
};
