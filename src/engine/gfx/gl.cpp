/*
 * Makes sure that a GL context exists, sets the common drawing state, and compiles and links
 * shader programs. A Program asks for the context before it creates anything, then attaches both
 * shaders and links them. Shader failures are logged and the program object is kept, whereas
 * failing to open a context ends the process.
 */
#include "engine/gfx/gl.h"

#include "engine/base/log.h"
#include "engine/host/window.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace luminars::gfx {
namespace {

// GLSL wants the version directive ahead of all other code, so the sources must not bring their
// own.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

void AttachShader(GLuint program, GLenum kind, std::string_view source)
{
    const std::string text = std::string(preamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("A shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion: GL keeps it while it is attached, and frees it
    // along with the program.
    glDeleteShader(shader);
}

} // namespace

void RequireContext()
{
    if (Window::IsOpen())
        return;
    if (const Status status = Window::OpenWithoutDisplay(); !status) {
        std::fprintf(stderr, "%s\n", status.error.c_str());
        std::exit(EXIT_FAILURE);
    }
}

bool IsSoftwareRenderer()
{
    RequireContext();
    // The renderer's name is looked up on the first call and remembered. The context must exist by
    // then, as glGetString has nothing to answer from without one.
    static const bool software = [] {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    }();
    return software;
}

void ResetState()
{
    glDisable(GL_DEPTH_TEST);
    // The depth mask also governs glClear, so leaving it off would keep a later clear from
    // touching the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no vertex array bound, a later element buffer binding cannot alter the one a mesh has
    // recorded.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
{
    RequireContext();
    id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(id, message.size(), nullptr, message.data());
        Log::Error("A shader program does not link: {}", message.data());
    }
}

Program::~Program()
{
    glDeleteProgram(id);
}

} // namespace luminars::gfx
