/*
 * Small float vectors passed by value, with componentwise arithmetic and zero defaults.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    // Compares components exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    friend bool operator==(Vector2 a, Vector2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    Vector2 xy() const { return {x, y}; }
    // Measures in the xy plane and ignores z: from (0, 0, 0) to (3, 4, 100) the distance is 5.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).xy().Length(); }
};

}  // namespace platform
