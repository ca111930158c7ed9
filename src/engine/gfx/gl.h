#pragma once

// OpenGL ES 3 and small helpers over it. Only the engine's own sources include this.

#include <GLES3/gl3.h>
#include <string_view>

namespace luminars::gfx {

// Makes sure that there is a GL context, opening one without a display if no window has. The context then lasts as
// long as the process, so GL objects may be kept in statics.
void RequireContext();
// Whether the processor does the drawing, so that every pixel counts.
bool IsSoftwareRenderer();

// The state that each stage of drawing starts from and leaves behind: no depth test, culling, scissor or vertex array,
// texture unit 0, and blending on for premultiplied alpha.
void ResetState();

// A linked shader program. The sources get "#version 300 es" and high precision put in front of them. A source that
// does not compile is logged as an error, and draws nothing.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    // Look a location up once and keep it.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id = 0;
};

} // namespace luminars::gfx
