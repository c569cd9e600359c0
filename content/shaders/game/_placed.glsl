out vec2 v_place;

void main() {
  PlaceVertex(a_position);
  v_place = a_position.xy;
}
