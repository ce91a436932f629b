// Translucent vertex colours, which everything that is drawn later covers.
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 vertexColor;
out vec4 color;

void main() {
    color = Premultiplied(vertexColor.rgb, vertexColor.a);
    gl_Position = ObjectToClip * vec4(position, 1.0);
}
