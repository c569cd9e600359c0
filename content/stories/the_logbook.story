CameraFocus pin_id=290181 time=900
EmotionAnim et=Effect_npc_surprise nname=main dt=1200 &
TimeDelay dt=1200
AVGConversation convid=294020
