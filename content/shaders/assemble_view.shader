// A camera's picture over the scene's background.
@name Ember/PostEffect/AssembleView
@property texture _sceneBackground = 0 0 0 1
@blend none

@fragment
void main() {
  vec4 scene = SampleMain(v_uv);
  o_color = scene + texture(_sceneBackground, v_uv) * (1.0 - scene.a);
}
