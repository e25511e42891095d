@Episode 8 number=7

- bg=attic music=UNDERTOW: I couldn't sleep. My suitcase stood by the bed, still packed. I find it quicker to take things out as I need them. | 我睡不着。箱子立在床边，东西一直没拿出来归置。我觉得用一样拿一样比较省事。
- sound=Creak: At ten past two, I noticed that someone was sitting on it. | 两点十分，我发现箱子上坐着个人。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
me: That's my suitcase. | 那是我的箱子。
-: It nodded, and sat a little more heavily. Then it got up, went through the door without troubling the latch, and waited. | 它点点头，坐得更用力了些。然后它站起来，没劳驾门闩就穿门而出，在外面等着。
- fade bg=gallery sound=Wind: I followed it up to the gallery, where a blanket was keeping watch. | 我跟着它上了灯廊。一条毯子正在那里守夜。
suyin smile: Oh, you've met the Lodger properly. It came in June. It doesn't eat, so Odile can't think what to charge. | 啊，你跟房客正式见过面了。它是六月来的。它不吃东西，奥黛尔想不出该收它什么钱。
me: Is it a ghost? | 它是鬼吗？
suyin: I don't think anyone's died. It's more like a glimmer that's come without its thing. | 我觉得没有谁死掉。它更像是一团微光，没带着自己的物件就来了。
suyin closed: It goes round at night and looks at each of us sleeping. Then it counts the mugs. | 它每晚都转一圈，挨个看看我们睡觉的样子。然后去数杯子。
me: Doesn't that frighten you? | 你不害怕吗？
suyin smile: It tucked me in once. It couldn't lift the blanket, but it did the movement. | 它还给我掖过一次被子。毯子它是拿不起来的，可动作做全了。
me: Who was it? | 它原来是谁？
suyin: I asked. It pointed at the mainland, and then it looked at its wrist, like someone waiting for a train. | 我问过。它指了指对岸，又看了看手腕，像在等一班火车。
-: There was room on the bench on either side of her. | 长凳上，她的左右两边都有空位。
* suyin+15: Go round and sit on her right. | 绕过去，坐在她右边。
  suyin surprise: That's the windy side. | 那边是风口呀。
  suyin smile: You remembered. Have some blanket. | 你还记得。分你一点毯子。
* suyin+5: Sit on the left, out of the wind. | 坐在左边避风的地方。
  -: I made several good remarks about the stars. After a while she got up, walked round me, and sat down again. | 我就星空发表了好几句妙论。过了一会儿，她站起来，绕到我另一边，重新坐下。
  suyin smile: There. Were you saying something? | 好了。你刚才在说话吗？
suyin 2: I'll show you how to read a tide. Shut your eyes. Don't listen to the waves, they're only gossip. Listen underneath. | 我教你读潮吧。闭上眼。别听浪，浪只会说闲话。听底下的。
- dark sound=Wave clear: At first there was only water. Then, below it, something long and slow, like a huge animal asleep. | 起初只有水声。后来，在水声之下，有什么又长又慢的东西，像一头巨兽在沉睡。
- dark: In, and out. In, and out. In, and in, and in. | 吸，呼。吸，呼。吸，再吸，再吸。
suyin: What do you hear? | 你听见了什么？
* suyin+15: It's holding its breath. | 它在憋气。
  suyin surprise !: Yes. It took me a year to hear that. | 对。我花了一年才听出来。
* suyin+7: Honestly? My own teeth. | 说实话？我的牙在打架。
  suyin laugh: They're in quite good time. The sea is the slower one. It's holding its breath. | 拍子打得还挺准。慢一点的那个才是海，它在憋气呢。
suyin sad: There'll be three storms this winter. One of rain, one of ice, and one of dark. | 今年冬天会有三场风暴。一场是雨，一场是冰，一场是黑暗。
me: And after that? | 那之后呢？
suyin evade: I can usually hear as far as summer. This year, after the third one, there's only water. | 往年我能一直听到夏天。可今年，第三场之后，就只剩水声了。
me: What else should there be? | 本来还该有什么？
suyin closed: The sound of it going round us. | 海水绕过我们的声音。
- show=lodger: The Lodger stood at the rail with its hands behind its back, one wrist held in the other. | 房客站在栏杆边，背着手，一只手握着另一只手的手腕。
-: I noticed that I was standing the same way, and put my hands in my pockets. | 我发现自己也是这个站法，便把手插进了口袋。
suyin sleepy reward=2004: The rain is on Thursday, by the way. About teatime. I'd wear the oilskins. | 对了，那场雨在星期四，下午茶前后。换了我，就穿油布雨衣。
