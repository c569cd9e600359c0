LoadNpc nid=203004 nname=hazel pin_id=300061
AVGConversation convid=301100
ChangePoint pin_id=300062 sd=10027 &
EmotionAnim et=Effect_npc_surprise nname=main dt=1200 &
TimeDelay dt=1200
ObjFadeOut NpcName=hazel ftime=500
