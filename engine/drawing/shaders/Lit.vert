// Vertex colours under light from the sky and from the camera, so that no side of a model is in the dark.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
out vec4 color;

void main() {
    vec3 facing = normalize(mat3(ObjectToWorld) * normal);
    vec3 toCamera = normalize(CameraPosition - (ObjectToWorld * vec4(position, 1.0)).xyz);
    float light = 0.5 + 0.25 * facing.y + 0.4 * max(dot(facing, toCamera), 0.0);
    color = vec4(vertexColor.rgb * light, 1.0);
    gl_Position = ObjectToClip * vec4(position, 1.0);
}
