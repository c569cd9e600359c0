// A placement cell in its vertex colour: a solid frame around a see-through middle. UV (0, 0) is solid.
@name Map/GridFrame

@fragment
void main() {
  vec2 toEdge = min(v_uv, 1.0 - v_uv);
  o_color = v_color * mix(0.9, 0.4, smoothstep(0.04, 0.09, min(toEdge.x, toEdge.y)));
}
